#pragma once
// A polyline of a given width and colour, drawn as triangles by the widget tree.
//
//   <LineRenderer points="-200 0; -60 80; 60 -80; 200 0" width="6" color="#FFD54A"/>
//
// Contract:
// - Points are in the object's own space (origin at its pivot, units, y up); the width is in canvas units.
// - Each point gives two vertices, on either side of the line; joins are mitred, and a mitre longer than
//   miterLimit × half the width is cut to that length. `loop` joins the last point back to the first.
// - Fewer than two points draw nothing. endColor tints the far end: the colour runs from `color` at the first
//   point to color × endColor at the last (white by default: one colour throughout).
#include "engine/Ui.h"
#include <vector>

namespace hv {

class LineRenderer : public Graphic {
public:
    static void Describe(Class<LineRenderer>& c);
    LineRenderer();

    std::vector<Vec2> points;
    float width = 4;
    bool loop = false;
    float miterLimit = 4;
    Color endColor;

    void SetPoints(std::vector<Vec2> p);
    /// Grows or shrinks the list; new points repeat the last one (or the origin).
    void SetPointCount(size_t count);
    size_t PointCount() const { return points.size(); }
    /// Out-of-range indices are ignored.
    void SetPoint(size_t index, Vec2 p);
    Vec2 Point(size_t index) const { return index < points.size() ? points[index] : Vec2{}; }

    void Draw(DrawContext& ctx) override;
};

} // namespace hv
