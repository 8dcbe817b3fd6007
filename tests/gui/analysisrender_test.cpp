/*
 * Tests the renderer's analysis figures and its sweep over line directions at three depths.
 * Command lines go through parseCommandLine alone to check defaults and refusals; --analyse goes
 * on through renderDrawing to the JSON, still inside the test process; the sweep is tested by
 * calling sweepAngles directly and by running the program at THICKLINE_RENDER_PATH. The expected
 * figures fit together: where no cell is painted twice, painted less extra equals ideal less
 * missing.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <variant>

#include "analysis/sweep.h"
#include "charts/sweepchart.h"
#include "render/renderer.h"
#include "render/renderoptions.h"
#include "render/sweep.h"

namespace {

// The parser takes the program's name as the first argument, as in a process's own argument list,
// so it is put in front here. The result is a variant that holds RenderOptions, or a UsageError
// for a refused command line.
ParsedCommandLine parse(QStringList arguments) {
    arguments.prepend("thickline-render");
    return parseCommandLine(arguments);
}

struct RefusedArguments {
    const char* name;
    QStringList arguments;

    // GoogleTest finds this friend through the type of its argument, so a failing case is printed
    // as its command line and not as raw bytes.
    friend void PrintTo(const RefusedArguments& a, std::ostream* os) {
        *os << a.arguments.join(' ').toStdString();
    }
};

// The names end up in test names, so each must be unique and hold only letters, digits or
// underscores.
const RefusedArguments kRefusedArguments[] = {
    {"AnalyseWithoutJson", {"--analyse"}},
    {"ChartOfNoKnownKind", {"--sweep", "chart.txt"}},
    {"SweepWithADrawing", {"--sweep", "chart.svg", "--png", "line.png"}},
    {"SweepWithJson", {"--sweep-csv", "figures.csv", "--json", "-"}},
    {"SweepWithAStartPoint", {"--sweep", "chart.svg", "--start", "1  1"}},
    {"SweepOfStartPointsOnly", {"--sweep", "chart.svg", "--start-points-only"}},
    {"UnknownSweepMethod", {"--sweep", "chart.svg", "--sweep-methods", "perp,bold"}},
    {"SweepLengthZero", {"--sweep", "chart.svg", "--sweep-length", "0"}},
    {"SweepLengthTooLong", {"--sweep", "chart.svg", "--sweep-length", "2001"}},
    {"SweepLengthNotANumber", {"--sweep", "chart.svg", "--sweep-length", "ten"}},
};

class AnalysisArguments : public ::testing::TestWithParam<RefusedArguments> {};

TEST_P(AnalysisArguments, AreRefusedWithAMessage) {
    const ParsedCommandLine parsed = parse(GetParam().arguments);
    // ASSERT ends the test here if the command line was accepted, since the std::get below would
    // throw.
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed));
    EXPECT_FALSE(std::get<UsageError>(parsed).message.isEmpty());
}

// The prefix makes this suite Refused/AnalysisArguments, which keeps it apart from the plain
// AnalysisArguments tests below.
INSTANTIATE_TEST_SUITE_P(Refused, AnalysisArguments, ::testing::ValuesIn(kRefusedArguments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnalysisArguments, SweepTakesEveryMethodAndLength100ByDefault) {
    // A suffix in capitals must be accepted too. If the command line were refused, std::get would
    // throw and so fail the test.
    const auto options = std::get<RenderOptions>(parse({"--sweep", "chart.PNG"}));
    EXPECT_EQ(options.analysis.sweepChart, "chart.PNG");
    EXPECT_EQ(options.analysis.sweepMethods,
              (std::vector<DrawingMethod>(kDrawingMethods.begin(), kDrawingMethods.end())));
    EXPECT_EQ(options.analysis.sweepLength, 100);
}

TEST(AnalysisArguments, SweepTakesTheMethodsInTheOrderGiven) {
    const auto options = std::get<RenderOptions>(
        parse({"--sweep-csv", "f.csv", "--sweep-methods", "par, thin", "--sweep-length", "7"}));
    // The blank after the comma in "par, thin" is dropped, and the list keeps par before thin.
    EXPECT_EQ(options.analysis.sweepMethods,
              (std::vector<DrawingMethod>{DrawingMethod::ThickParallel, DrawingMethod::ThinLine}));
    EXPECT_EQ(options.analysis.sweepLength, 7);
}

QJsonObject analysisOf(QStringList arguments) {
    arguments << "--analyse" << "--json" << "-";
    // The JSON is taken from the returned Rendering, so nothing has to be captured from standard
    // output.
    const Rendering rendering = renderDrawing(std::get<RenderOptions>(parse(arguments)), U'.');
    return QJsonDocument::fromJson(rendering.json).object();
}

// Arrays are compared position by position, so the cells must be given in the order in which the
// analysis lists them.
QJsonArray cellsJson(std::initializer_list<std::pair<int, int>> cells) {
    QJsonArray list;
    for (const auto& [x, y] : cells) list.append(QJsonArray{x, y});
    return list;
}

// The worked examples, analysed as the window reads the default input.
TEST(AnalyseOption, AddsTheFiguresOfEachMethodToTheJson) {
    const QJsonObject thin = analysisOf({"--method", "thin"})["analysis"].toObject();
    // 17 painted less 1 extra and 18 ideal less 2 missing both give 16 ideal cells that were
    // painted.
    EXPECT_EQ(thin["painted"].toInt(), 17);
    EXPECT_EQ(thin["ideal"].toInt(), 18);
    EXPECT_EQ(thin["missing"].toInt(), 2);
    EXPECT_EQ(thin["extra"].toInt(), 1);
    EXPECT_EQ(thin["repainted"].toInt(), 0);
    // The thin line's band is 1 thick, so its area is the line's length: sqrt(16² + 6²) =
    // sqrt(292), about 17.09.
    EXPECT_NEAR(thin["band_area"].toDouble(), std::sqrt(292.0), 1e-9);
    EXPECT_EQ(thin["missing_cells"].toArray(), cellsJson({{8, 4}, {16, 7}}));
    EXPECT_EQ(thin["extra_cells"].toArray(), cellsJson({{20, 8}}));

    const QJsonObject perp = analysisOf({"--method", "perp"})["analysis"].toObject();
    // 105 − 13 = 92, and for the parallel walk below 119 − 27 = 92: both cover the same ideal
    // cells and differ in the extra ones.
    EXPECT_EQ(perp["painted"].toInt(), 105);
    EXPECT_EQ(perp["ideal"].toInt(), 92);
    EXPECT_EQ(perp["extra"].toInt(), 13);

    const QJsonObject par = analysisOf({"--method", "par"})["analysis"].toObject();
    EXPECT_EQ(par["painted"].toInt(), 119);
    EXPECT_EQ(par["ideal"].toInt(), 92);
    EXPECT_EQ(par["extra"].toInt(), 27);
    EXPECT_EQ(par["extra_cells"].toArray().size(), 27);
}

TEST(AnalyseOption, UsesTheVariationOfThePerpendicularWalk) {
    const QJsonObject perp =
        analysisOf({"--method", "perp", "--thickness", "2", "--variation", "-4"})["analysis"]
            .toObject();
    EXPECT_EQ(perp["painted"].toInt(), 13);
    EXPECT_EQ(perp["ideal"].toInt(), 8);
    // One missing cell out of 8 ideal ones means that the walk painted the other 7.
    EXPECT_EQ(perp["missing_cells"].toArray(), cellsJson({{5, 4}}));
}

TEST(AnalyseOption, IsNullForARefusedLine) {
    // The end is also the start of the worked example, (4, 2), so the line has no length.
    const QJsonObject json = analysisOf({"--method", "perp", "--end", "4  2"});
    EXPECT_FALSE(json["accepted"].toBool());
    // A key that is absent reads as undefined, for which isNull is false; the key must be there
    // and hold null.
    EXPECT_TRUE(json["analysis"].isNull());
}

TEST(AnalyseOption, NamesTheReasonWhenTheBandCannotBeMade) {
    // Unlike a refused line, this one gets an analysis object, which holds the reason in place of
    // figures.
    const QJsonObject json = analysisOf({"--method", "par", "--thickness", "1e30"});
    EXPECT_EQ(json["analysis"].toObject()["refused"].toString(), "band too large");
}

// A horizontal line of 10 drawn by parallels 5.5 thick: six runs of 11
// cells; rows 1..5 of columns 0..9 are ideal; row 0 and column 10 extra.
TEST(SweepCsv, HasOneLineForEachMethodAndDirection) {
    const Sweep sweep = std::get<Sweep>(sweepAngles({{DrawingMethod::ThickParallel}, 5.5f, 0.0f, 10}));
    const QList<QByteArray> lines = sweepCsv(sweep).split('\n');
    ASSERT_EQ(lines.size(), 1 + 7 + 1);  // header, seven directions, the final newline
    EXPECT_EQ(lines[0], "method,dx,dy,angle,painted,ideal,missing,extra,repainted,band_area");
    // 6 · 11 = 66 cells less 5 · 10 = 50 ideal ones leaves 16 extra: 11 in row 0 and 5 more in
    // column 10. The band's area is 10 · 5.5 = 55.
    EXPECT_EQ(lines[1], "par,10,0,0.000000,66,50,0,16,0,55.000000");
    // (8, 6) is exactly 10 long, and atan(6 / 8) is 36.869898 degrees.
    EXPECT_TRUE(lines[7].startsWith("par,8,6,36.869898,"));
    EXPECT_TRUE(lines[8].isEmpty());
}

TEST(SweepChart, HasTwoSeriesForEachMethodAndAnAxisForTheAngle) {
    const Sweep sweep = std::get<Sweep>(sweepAngles({}));
    const auto chart = sweepChart(sweep, SweepChartKind::missingAndExtra);
    // An empty request falls back on the defaults, three methods with two series each. ASSERT
    // protects the indexing below.
    ASSERT_EQ(chart->series().size(), 6);
    EXPECT_EQ(chart->series()[0]->name(), "Thin Line: Missing");
    EXPECT_EQ(chart->series()[5]->name(), "Thick (par): Extra");
    EXPECT_TRUE(chart->title().contains("thickness 5.5, variation 0; lines of length 100"));
    EXPECT_EQ(chart->axes(Qt::Horizontal).size(), 1);
}

// The renderer writes the chart in the format of the file's suffix, and
// the figures as CSV.
TEST(SweepOption, WritesTheChartAndTheFigures) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString png = folder.filePath("sweep.png");
    const QString svg = folder.filePath("sweep.svg");
    const QString csv = folder.filePath("sweep.csv");
    // Both runs write the same CSV file, so the figures read below are those of the SVG run.
    for (const QString& chart : {png, svg}) {
        QProcess renderer;
        renderer.start(THICKLINE_RENDER_PATH, {"--sweep", chart, "--sweep-csv", csv,
                                               "--sweep-length", "20", "--thickness", "3"});
        ASSERT_TRUE(renderer.waitForFinished(60000));
        EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    }
    const QImage picture(png);
    // A PNG that could not be read would give a null image of size 0 by 0, so this checks the
    // format as well as the size.
    EXPECT_EQ(picture.size(), kSweepPictureSize);
    QFile chart(svg);
    ASSERT_TRUE(chart.open(QIODevice::ReadOnly));
    EXPECT_TRUE(chart.readAll().contains("<svg"));
    QFile figures(csv);
    ASSERT_TRUE(figures.open(QIODevice::ReadOnly));
    const int directions = static_cast<int>(sweepDirections(20).size());
    // One header line, then a line for each of the three default methods in each direction.
    EXPECT_EQ(figures.readAll().count('\n'), 1 + 3 * directions);
}

TEST(SweepOption, WritesTheFiguresToStandardOutputForADash) {
    QProcess renderer;
    renderer.start(THICKLINE_RENDER_PATH,
                   {"--sweep-csv", "-", "--sweep-methods", "perp", "--sweep-length", "20"});
    ASSERT_TRUE(renderer.waitForFinished(60000));
    EXPECT_EQ(renderer.exitCode(), 0) << renderer.readAllStandardError().toStdString();
    const Sweep sweep = std::get<Sweep>(sweepAngles({{DrawingMethod::ThickPerpendicular}, 5.5f,
                                                     0.0f, 20}));
    // The comparison is byte for byte, so the program may write nothing but the CSV to standard
    // output. The sweep above spells out the thickness and variation that the program takes by
    // default.
    EXPECT_EQ(renderer.readAllStandardOutput(), sweepCsv(sweep));
}

TEST(SweepOption, FailsWhenTheChartCannotBeWritten) {
    QProcess renderer;
    // The path is relative to the working directory of the tests, where no such folder may exist.
    renderer.start(THICKLINE_RENDER_PATH, {"--sweep", "no-such-folder/sweep.svg"});
    ASSERT_TRUE(renderer.waitForFinished(60000));
    EXPECT_EQ(renderer.exitCode(), 3);
}

}  // namespace
