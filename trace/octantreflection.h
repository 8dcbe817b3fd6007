#pragma once

#include <optional>

#include "raster/cellpainter.h"
#include "raster/gridpoint.h"

// The reflection that takes a line in any direction into the first octant
// about its start point: first the negations that make dx and dy positive,
// then the swap of x and y that makes dx the larger. Its own inverse is the
// swap first, then the same negations.
struct OctantReflection {
    bool negateX = false;
    bool negateY = false;
    bool swapXY = false;

    bool isIdentity() const { return !negateX && !negateY && !swapXY; }

    // An odd number of flips turns the band from the left of the direction
    // of drawing to its right.
    bool bandOnLeft() const { return (negateX + negateY + swapXY) % 2 == 0; }

    // p about origin, into the first octant and back; 16-bit arithmetic that
    // wraps, as every grid coordinate sum does.
    GridPoint toFirstOctant(GridPoint origin, GridPoint p) const;
    GridPoint fromFirstOctant(GridPoint origin, GridPoint p) const;

    friend bool operator==(const OctantReflection&, const OctantReflection&) = default;
};

// The reflection that takes start -> end strictly into the first octant
// (dx > dy >= 0); none for a single point, an exact diagonal (|dx| = |dy|),
// and a difference of -32768, which has no 16-bit negation.
std::optional<OctantReflection> reflectionFor(GridPoint start, GridPoint end);

// Paints the cells a walk draws in the first octant at their places on the
// reflected line.
class ReflectingPainter final : public CellPainter {
public:
    ReflectingPainter(OctantReflection reflection, GridPoint origin, CellPainter& target)
        : reflection_(reflection), origin_(origin), target_(target) {}

protected:
    void paintLink(GridPoint from, GridPoint to) override;
    void paintLine(GridPoint to, Colour c) override;
    void paintCell(GridPoint p, Colour c) override;

private:
    GridPoint back(GridPoint p) const { return reflection_.fromFirstOctant(origin_, p); }

    OctantReflection reflection_;
    GridPoint origin_;
    CellPainter& target_;
};
