/*
 * Checks the colours the renderer puts into its JSON record and its SVG. One test records two
 * pixels and reads back their colour texts. The parameterised one renders a drawing, takes the
 * JSON as the reference and looks up each cell's square and each link's line among the shapes that
 * shapesOf gathers from the SVG. Grid points become pixels through screenX and screenY, and
 * painting order matters because a cell's white inside is expected straight after its square.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <QXmlStreamReader>
#include <algorithm>
#include <tuple>
#include <vector>

#include "json/drawingjson.h"
#include "raster/drawingmethod.h"
#include "raster/paintrecorder.h"
#include "render/renderer.h"

namespace {

// Where the default grid puts the centre of grid point (gx, gy).
constexpr int kPitch = 25;
constexpr int kImageHeight = 361;
int screenX(int gx) { return gx * kPitch + 10; }
// Grid y grows upwards but image y downwards, hence the subtraction: grid point (4, 2) lands on x
// 4 * 25 + 10 = 110 and y 361 - 50 - 10 = 301.
int screenY(int gy) { return kImageHeight - gy * kPitch - 10; }

// The SVG's filled rectangles and lines, in painting order, each with the
// colour of the group it sits in.
struct SvgShapes {
    struct Rect {
        int x, y, width, height;
        QString fill;
    };
    struct Line {
        QString points;
        QString stroke;
    };
    std::vector<Rect> rects;
    std::vector<Line> lines;
};

// The colours come from the group start tag read last, and a closing tag does not bring the outer
// group's back, so a shape's colour is right only while its own group is the one opened last.
SvgShapes shapesOf(const QByteArray& svg) {
    SvgShapes shapes;
    QXmlStreamReader xml(svg);
    QString fill;
    QString stroke;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == u"g") {
            fill = a.value("fill").toString();
            stroke = a.value("stroke").toString();
        } else if (xml.name() == u"rect") {
            shapes.rects.push_back({a.value("x").toInt(), a.value("y").toInt(),
                                    a.value("width").toInt(), a.value("height").toInt(), fill});
        } else if (xml.name() == u"polyline") {
            shapes.lines.push_back({a.value("points").toString().trimmed(), stroke});
        }
    }
    // The loop also ends at a parse error; without this check a broken SVG would merely look like
    // one with fewer shapes.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return shapes;
}

TEST(RendererColoursTest, JsonWritesRedFirst) {
    PaintRecorder record;
    record.PlotPixel({1, 2}, clRed);
    // Colour holds blue in its high byte and red in its low one, the reverse of the #RRGGBB text.
    record.PlotPixel({2, 2}, Colour{0xFF0000});  // blue
    const QJsonArray cells = QJsonDocument::fromJson(QByteArray::fromStdString(drawingJson(true, record.calls())))["cells"].toArray();
    ASSERT_EQ(cells.size(), 2);
    EXPECT_EQ(cells[0].toArray()[3], "#FF0000");
    EXPECT_EQ(cells[1].toArray()[3], "#0000FF");
}

class RendererSvgCellsTest : public ::testing::TestWithParam<int> {};

// Every cell of the JSON record is in the SVG as its square in the cell's
// colour with the white inside 1 pixel in from it, and every link as a red
// line between the centres of the two run starts.
TEST_P(RendererSvgCellsTest, SquaresAndLinksAsTheRecordSays) {
    RenderOptions options;
    options.method = DrawingMethod::ThickPerpendicular;
    options.pattern = GetParam();
    options.svg = "unused";
    const Rendering rendering = renderDrawing(options, U'.');
    const QJsonObject json = QJsonDocument::fromJson(rendering.json).object();
    const SvgShapes shapes = shapesOf(rendering.svg);

    const QJsonArray cells = json["cells"].toArray();
    ASSERT_FALSE(cells.isEmpty());
    for (const QJsonValue& value : cells) {
        const QJsonArray cell = value.toArray();
        const int sx = screenX(cell[1].toInt());
        const int sy = screenY(cell[2].toInt());
        const QString colour = cell[3].toString().toLower();
        std::size_t i = 0;
        // Stops at the first 20 by 20 square around the cell's centre; for grid point (4, 2) its
        // corner is (100, 291).
        while (i < shapes.rects.size() &&
               !(shapes.rects[i].x == sx - 10 && shapes.rects[i].y == sy - 10 &&
                 shapes.rects[i].width == 20 && shapes.rects[i].height == 20))
            ++i;
        // Fails both when the search ran off the end and when nothing follows the square, so
        // reading i + 1 below stays in range.
        ASSERT_LT(i + 1, shapes.rects.size()) << "no square for cell " << cell[0].toInt();
        EXPECT_EQ(shapes.rects[i].fill, colour) << "cell " << cell[0].toInt();
        const SvgShapes::Rect& inside = shapes.rects[i + 1];
        EXPECT_EQ(std::tie(inside.x, inside.y, inside.width, inside.height),
                  std::make_tuple(sx - 9, sy - 9, 18, 18))
            << "cell " << cell[0].toInt();
        EXPECT_EQ(inside.fill, "#ffffff") << "cell " << cell[0].toInt();
    }

    const QJsonArray links = json["links"].toArray();
    ASSERT_FALSE(links.isEmpty());
    for (const QJsonValue& value : links) {
        const QJsonArray link = value.toArray();
        // Points are compared as text, with the centres at half pixels: a link from (4, 2) to (4,
        // 3) gives "110.5,301.5 110.5,276.5".
        const QString points = QString("%1.5,%2.5 %3.5,%4.5")
                                   .arg(screenX(link[0].toInt()))
                                   .arg(screenY(link[1].toInt()))
                                   .arg(screenX(link[2].toInt()))
                                   .arg(screenY(link[3].toInt()));
        const auto line = std::find_if(shapes.lines.begin(), shapes.lines.end(),
                                       [&](const SvgShapes::Line& l) { return l.points == points; });
        ASSERT_NE(line, shapes.lines.end()) << points.toStdString();
        EXPECT_EQ(line->stroke, "#ff0000") << points.toStdString();
    }
}

// Checkerboard: gray and white squares; Diagonal1 adds silver.
INSTANTIATE_TEST_SUITE_P(Patterns, RendererSvgCellsTest, ::testing::Values(3, 4));

}  // namespace
