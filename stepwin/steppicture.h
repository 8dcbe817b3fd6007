#pragma once

#include <memory>
#include <vector>

#include "grid/drawstate.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/imagesurface.h"
#include "platform/textrenderer.h"
#include "stepwin/offsetdevice.h"
#include "stepwin/picturesampling.h"
#include "stepwin/sampleddevice.h"
#include "stepwin/textcache.h"
#include "trace/tracedline.h"

// The Step Through window's picture of a traced drawing: the main window's
// grid, grown to hold every cell and both end points (negative columns and
// rows included), with the cells, numbers, joining lines and links painted
// by the main window's grid painters. A grid grown to negative columns or
// rows is framed as a whole and numbered along its lowest row and column,
// outside the drawing.
//
// Picture pixels are the main window's image pixels: grid point (0, 0) lies
// at (10, H - 10) with H the height of the grid's rows 0 and up; the parts
// for negative columns and rows lie at negative x and beyond H.
class StepPicture {
public:
    static constexpr int kPitch = 25;

    explicit StepPicture(TextRenderer& text) : text_(text) {}

    // Lays the grid out for traced, which must outlive its use here.
    void setLine(const TracedLine& traced);
    const TracedLine* line() const { return traced_; }

    // The whole picture in picture pixels.
    PixelRect bounds() const { return bounds_; }
    // The lowest and highest grid points of the grid.
    GridPoint lowest() const { return lowest_; }
    GridPoint highest() const { return highest_; }

    ImagePoint centre(GridPoint p) const;
    // The grid point whose cell holds the picture pixel.
    GridPoint gridPointAt(ImagePoint p) const;

    // Paints region with the walk's first `shown` cells into a bitmap that
    // samples it every `step` pixels (sampling()): at step 1 a bitmap of the
    // region's size whose pixel (0, 0) is region.left, region.top; zoomed
    // out, one pixel for each step x step block, so that the cost is the
    // bitmap's pixels. Once the same region has been rendered again with
    // fewer cells, it paints on from the nearest checkpoint at or before
    // shown: the picture as it stood after a whole number of checkpoint
    // intervals of cells, the last few of them kept on the way there.
    void render(PixelRect region, int shown, int step = 1);
    // The same on device, whose (0, 0) shows region.left, region.top.
    void renderTo(PaintingDevice& device, PixelRect region, int shown);
    // Paints on from the shown cells to the first `to` cells, to >= shown();
    // before the first rendering it paints nothing. Returns the part of the
    // bitmap that may have changed.
    PixelRect advance(int to);

    // Whether the cells' numbers are painted (the axis numbers always are);
    // a change drops the bitmap and its checkpoints, and the next rendering
    // paints afresh.
    void setNumbersDrawn(bool drawn);

    const Bitmap* bitmap() const { return target_ ? &target_->bitmap() : nullptr; }
    PixelRect region() const { return region_; }
    // How the bitmap shows the picture's pixels.
    PictureSampling sampling() const { return {{region_.left, region_.top}, step_}; }
    int shown() const { return shown_; }

private:
    // The dots and numbers of the grid points in columns low.x to high.x and
    // rows low.y to high.y, the numbers along the grid's lowest row and
    // column; with besideMainGrid, only those the grid from (0, 0) does not
    // hold, in the order the main window's grid draws them.
    void drawGridPoints(GridPoint low, GridPoint high, bool besideMainGrid);
    void begin(PaintingDevice& device, PixelRect region, int shown);
    // Paints the grid on a fresh surface, mirrored on offset_.
    void paintGrid(PixelRect region);
    // Keeps the bitmap's picture with the walk's first shown_ cells, and all
    // that painting on from it reads: the canvas and the cell numbering.
    void keepCheckpoint();
    // The part of the picture, in picture pixels, that painting on from
    // first to `to` cells may change.
    PixelRect reached(int first, int to) const;

    // What the grid's painting depends on.
    struct GridKey {
        PixelRect region;
        int step = 1;
        GridPoint lowest;
        GridPoint highest;
        friend bool operator==(const GridKey&, const GridKey&) = default;
    };
    // The bitmap with the grid alone, the surface it was painted through
    // and that surface's canvas after it.
    struct GridBase {
        GridKey key;
        SampledDevice picture;
        std::shared_ptr<ImageSurface> surface;
        Canvas canvas;
    };
    static constexpr std::size_t kKeptGrids = 2;

    // The picture after `shown` cells (-1: the grid alone).
    struct Checkpoint {
        int shown;
        SampledDevice picture;
        Canvas canvas;
        DrawState state;
    };

    // The numbers are drawn through a cache: a picture is painted again on
    // every step back, drag and scroll, with the same numbers.
    TextCache text_;
    const TracedLine* traced_ = nullptr;
    DrawState state_;
    GridPoint lowest_;
    GridPoint highest_;
    int height_ = 0;  // H: the height of the grid of rows 0 and up
    PixelRect bounds_;

    PixelRect region_;
    int step_ = 1;
    int shown_ = 0;
    bool numbersDrawn_ = true;
    std::unique_ptr<SampledDevice> target_;
    // The bitmap of the last rendering after the line changed, for the next
    // rendering to paint in.
    std::unique_ptr<SampledDevice> spare_;
    std::unique_ptr<OffsetDevice> offset_;
    std::shared_ptr<ImageSurface> surface_;
    // Whether the surface paints on the bitmap: not from a change of the
    // line or of the numbers to the next rendering.
    bool painting_ = false;
    // The grids of the last renderings to the bitmap, the latest first.
    std::vector<GridBase> grids_;
    // For the bitmap of render, from the first step back on: by rising
    // shown, one every checkpointEvery_ cells, from checkpointsFrom_ cells
    // on.
    bool keepCheckpoints_ = false;
    std::vector<Checkpoint> checkpoints_;
    std::size_t kept_ = 0;  // the checkpoints of the bitmap as it is; the rest lend their memory
    int checkpointEvery_ = 0;
    int checkpointsFrom_ = -1;  // the fewest cells a checkpoint is kept for
};
