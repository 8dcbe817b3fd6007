// The core's JSON texts of a drawing, its analysis and its trace, byte for
// byte against texts the renderer wrote for the same drawings.

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "json/analysisjson.h"
#include "json/drawingjson.h"
#include "json/jsonvalue.h"
#include "json/tracejson.h"
#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"
#include "trace/tracedline.h"

namespace {

using DM = DrawingMethod;

// Reads a recorded text in binary mode, so that line ends reach the byte for byte comparison
// unchanged. A file that can't be opened fails the test through EXPECT_TRUE, but the function
// carries on, since gtest's ASSERT macros can't be used in a function that returns a value.
std::string recorded(const std::string& name) {
    std::ifstream file(std::string(THICKLINE_JSON_TEXTS) + "/" + name + ".json", std::ios::binary);
    EXPECT_TRUE(file) << "no recorded text " << name;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The name is the stem of three recorded files: the name itself, then with "-analysis" and with
// "-trace" added. A new row needs all three.
struct RecordedDrawing {
    const char* name;
    DM method;
    ThickLine line;
    bool accepted = true;
};

// Every method; a double step not taken and empty runs in the trace; a band
// too large to list; a varying thickness with a pattern; start points only;
// a refused line.
const RecordedDrawing kDrawings[] = {
    {"thin", DM::ThinLine, {{4, 2}, {10, 4}, 5.5f}},
    {"perp", DM::ThickPerpendicular, {{4, 2}, {8, 4}, 2.0f, 0.0f, 3}},
    {"par-not-taken", DM::ThickParallel, {{4, 2}, {8, 5}, 1.9f}},
    {"perp-empty-runs", DM::ThickPerpendicular, {{2, 2}, {10, 2}, 1.0f, -2.0f}},
    {"perp-too-large", DM::ThickPerpendicular, {{0, 0}, {3, 1}, 1e30f, 0.0f, 0, true}},
    {"perp-variation", DM::ThickPerpendicular, {{4, 2}, {12, 5}, 3.0f, 2.0f, 5}},
    {"par-start-points", DM::ThickParallel, {{1, 1}, {9, 3}, 2.25f, 0.0f, 1, true}},
    {"refused", DM::ThickParallel, {{5, 5}, {2, 2}, 5.5f}, false},
};

// A refused line is neither drawn nor traced: the recorder stays empty and the trace is a default
// TracedLine, so its three texts rest on the accepted flag.
TEST(JsonTexts, MatchTheRecordedTexts) {
    for (const RecordedDrawing& d : kDrawings) {
        SCOPED_TRACE(d.name);
        PaintRecorder recorder;
        if (d.accepted) drawLine(d.method, d.line, recorder);
        const std::string name = d.name;
        EXPECT_EQ(drawingJson(d.accepted, recorder.calls()), recorded(name));
        EXPECT_EQ(analysedDrawingJson(d.accepted, d.method, d.line, recorder.calls()),
                  recorded(name + "-analysis"));
        // The trace is made from the method and the line alone, not from the calls recorded above.
        const TracedLine traced = d.accepted ? traceLine(d.method, d.line) : TracedLine{};
        EXPECT_EQ(traceJson(d.accepted, traced), recorded(name + "-trace"));
    }
}

// Numbers, strings and members as the program's JSON has always written
// them.
TEST(JsonValue, WritesNumbersInTheShorterForm) {
    // Whole numbers are written without a point, and a tie in length goes to the plain form:
    // 0.000125 and 1.25e-04 both take 8 characters. 1e15 is still written out although 1e+15 is
    // shorter; 1e16 is not. The float 187.968f is widened to double first, which brings out its
    // further digits. Infinity and NaN have no JSON number and become null.
    const struct {
        double value;
        const char* text;
    } numbers[] = {
        {0.0, "0"}, {-0.0, "0"}, {5.0, "5"}, {5.5, "5.5"}, {-1234.5, "-1234.5"},
        {1e15, "1000000000000000"}, {9007199254740992.0, "9007199254740992"},
        {1e16, "1e+16"}, {1e21, "1e+21"}, {123456789012345680.0, "123456789012345680"},
        {12345678901234567000.0, "12345678901234567000"}, {1e-4, "1e-04"},
        {0.000125, "0.000125"}, {-0.000125, "-0.000125"}, {1.5e-5, "1.5e-05"},
        {0.001234, "0.001234"}, {1.23e-18, "1.23e-18"}, {1.0 / 3, "0.3333333333333333"},
        {187.968f, "187.96800231933594"}, {4.9e-324, "5e-324"}, {2e-308, "2e-308"},
        {1.7976931348623157e308, "1.7976931348623157e+308"}, {1e100, "1e+100"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
    };
    for (const auto& n : numbers) EXPECT_EQ(JsonValue(n.value).text(), n.text) << n.value;
}

TEST(JsonValue, EscapesControlsAndKeepsOtherCharacters) {
    EXPECT_EQ(JsonValue(U"a\"b\\c\n\t\b\f\r\u0001\u001F\u007F é → \U0001F600").text(),
              "\"a\\\"b\\\\c\\n\\t\\b\\f\\r\\u0001\\u001f\x7f \xC3\xA9 \xE2\x86\x92 \xF0\x9F\x98\x80\"");
}

// Upper case sorts before the underscore and that before lower case, so "B" comes first, then
// "_x", and "bandArea" stands before "band_area".
TEST(JsonValue, WritesMembersInTheByteOrderOfTheirKeys) {
    JsonObject object{{"b", 1}, {"a", 2}, {"B", 3}};
    object.set("_x", JsonArray{true, nullptr, -5});
    object.set("band_area", 1);
    object.set("bandArea", 2);
    // Setting a key that is already there replaces its value: "a" appears once, without the 2.
    object.set("a", "again");
    EXPECT_EQ(jsonDocument(object),
              "{\"B\":3,\"_x\":[true,null,-5],\"a\":\"again\",\"b\":1,\"bandArea\":2,"
              "\"band_area\":1}\n");
}

}  // namespace
