#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/extended.h"
#include "raster/gridpoint.h"

// A corner of a band's outline, in grid coordinates (cell centres lie on
// whole numbers).
struct BandCorner {
    double x = 0.0;
    double y = 0.0;
};

// The region a drawing stands for, and which cells' centres lie inside it.
//
// A thick band lies on the left of the direction of drawing, between the
// perpendiculars through the centres of the start and end cells; its width
// at the point a fraction f of the way along the line is
// thickness + f * thickvar. A thin band is the segment between the two
// centres taken with width 1 around it.
//
// Boundary rule, for centres that lie exactly on an edge: an edge whose
// interior lies to its right (on the grid's x axis) is a left edge and
// holds its centres; an edge whose interior lies to its left is a right
// edge and does not; a horizontal edge holds its centres when the interior
// lies below it (a top edge) and not when it lies above (a bottom edge).
// Each edge is judged by its own inward normal, so a rotated band follows
// the same rule. For lines of the first octant this makes the start
// perpendicular and the far side of the band (the side away from the line)
// hold their centres, and the end perpendicular and the ideal line itself
// not; a variation that narrows the band so fast that the far side falls
// from left to right turns it into a right edge (level, it is a top edge).
class IdealBand {
public:
    // Why a band cannot be made: the line is not in the first octant, a
    // thickness is not a number, or the band is too large to enumerate
    // (infinite, more than kMaxArea cells, or reaching past the 16-bit grid).
    enum class Refusal { notFirstOctant, notANumber, tooLarge };

    // The largest band area, in cells, that is enumerated.
    static constexpr double kMaxArea = 4'194'304.0;

    static std::variant<IdealBand, Refusal> thin(GridPoint start, GridPoint end);
    static std::variant<IdealBand, Refusal> thick(GridPoint start, GridPoint end, float thickness,
                                                  float thickvar);

    // Whether the centre of cell lies inside, decided exactly.
    bool contains(GridPoint cell) const;

    // Every cell whose centre lies inside, by column from left to right and
    // upwards within a column.
    std::vector<GridPoint> cells() const;

    // The band's area in cells.
    double area() const { return area_; }

    // The corners anticlockwise from the start of the line (three for a band
    // whose width falls to zero along the line, none for an empty band).
    const std::vector<BandCorner>& outline() const { return outline_; }

    GridPoint start() const { return start_; }
    GridPoint end() const { return end_; }

private:
    enum class Kind { thin, thick };

    IdealBand(Kind kind, GridPoint start, GridPoint end, float thickness, float thickvar);

    // Sign of thickness * N + s * thickvar - e * sqrt(N): whether a centre with
    // the measures s and e lies below the far side.
    int farSideSign(std::int64_t s, std::int64_t e) const;
    int exactFarSideSign(std::int64_t s, std::int64_t e) const;

    Kind kind_;
    GridPoint start_;
    GridPoint end_;
    std::int64_t dx_;
    std::int64_t dy_;
    std::int64_t squaredLength_;  // N = dx² + dy²
    Extended length_;             // sqrt(N), correctly rounded
    float thickness_;
    float thickvar_;
    bool farSideHolds_ = true;
    double area_ = 0.0;
    std::vector<BandCorner> outline_;
};
