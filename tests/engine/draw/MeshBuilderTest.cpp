/*
 * Checks the geometry that the mesh builder writes into a draw list: positions, texture
 * coordinates, covered area and alpha. Most of it is judged by reading the triangles back, which
 * leaves the builder free to split a shape as it likes, but some tests address vertices by index
 * and so rely on their order. Coordinates are pixels with y growing downwards. The test sprite
 * covers just a part of its texture, so coordinates that stray into the rest of the page are
 * noticed.
 */
#include "engine/draw/MeshBuilder.h"
#include "DrawFakes.h"
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

namespace hv {
namespace {

// The argument sets the size in layout units while the pixel size stays at 100 x 100. The region
// is 0.25 wide and 0.5 high, so mixing up the two axes would show.
Sprite Square(float units = 100) {
    Sprite s;
    s.texture = 7;
    s.uv = {0.5f, 0.25f, 0.25f, 0.5f}; // a region of an atlas page
    s.size = {units, units};
    s.pixels = {100, 100};
    return s;
}

/// Area covered by the list's triangles.
float Area(const DrawList& list) {
    float area = 0;
    test::ForEachTriangle(list, [&](const Vertex& p, const Vertex& q, const Vertex& r) {
        // Half the cross product of two edges. The absolute value makes the winding irrelevant,
        // and triangles that overlap are counted twice, so an area equal to the rect also speaks
        // against overlaps.
        area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2;
    });
    return area;
}

// Coordinates outside the region would sample whatever else lies on the atlas page; the small
// margin is for float rounding.
void ExpectUvInside(const DrawList& list, const Rect& uv) {
    for (const Vertex& v : list.Vertices()) {
        EXPECT_GE(v.u, uv.x - 1e-5f);
        EXPECT_LE(v.u, uv.x + uv.w + 1e-5f);
        EXPECT_GE(v.v, uv.y - 1e-5f);
        EXPECT_LE(v.v, uv.y + uv.h + 1e-5f);
    }
}

TEST(MeshBuilder, SlicedKeepsBordersAtTheirScaleAndSkipsTheCentreOnRequest) {
    Sprite s = Square();
    // Left, right, top, bottom, in units. At scale 2 they take 40, 40, 20 and 60 px.
    s.borders = {20, 20, 10, 30};
    DrawList list;
    ImageLook look;
    look.type = ImageType::Sliced;
    MeshBuilder::Image(list, s, {0, 0, 400, 200}, 2, look, {});
    // Nine cells with four vertices of their own, so vertex 4 is the first corner of the second
    // cell. Without the centre, 8 x 4 = 32 remain.
    ASSERT_EQ(list.Vertices().size(), 36u);
    // The second column starts 20 units = 40 px in, at 20% of the sprite's texture width.
    const Vertex& v = list.Vertices()[4];
    EXPECT_FLOAT_EQ(v.x, 40);
    EXPECT_FLOAT_EQ(v.u, 0.5f + 0.25f * 0.2f);
    EXPECT_FLOAT_EQ(Area(list), 400 * 200);
    ExpectUvInside(list, s.uv);
    list.Clear();
    look.fillCenter = false;
    MeshBuilder::Image(list, s, {0, 0, 400, 200}, 2, look, {});
    EXPECT_EQ(list.Vertices().size(), 32u);
    // The borders take 80 px off both the width and the height, so the hole is 320 x 120 and 41600
    // of the 80000 square pixels stay covered.
    EXPECT_FLOAT_EQ(Area(list), 400 * 200 - (400 - 80) * (200 - 80));
}

TEST(MeshBuilder, SlicedBordersShrinkTogetherInASmallRect) {
    Sprite s = Square();
    s.borders = {30, 10, 0, 0};
    DrawList list;
    ImageLook look;
    look.type = ImageType::Sliced;
    MeshBuilder::Image(list, s, {0, 0, 20, 50}, 1, look, {});
    // The borders ask for 40 px where there are 20, so both are halved, to 15 and 5. Cutting just
    // one of them would leave the corners out of proportion.
    EXPECT_FLOAT_EQ(list.Vertices()[1].x, 15); // 30 : 10 of 20 px
    EXPECT_FLOAT_EQ(Area(list), 20 * 50);
}

TEST(MeshBuilder, TiledRepeatsAtNativeSizeWithUvInRange) {
    Sprite s = Square(10);
    DrawList list;
    ImageLook look;
    look.type = ImageType::Tiled;
    MeshBuilder::Image(list, s, {0, 0, 35, 20}, 1, look, {});
    EXPECT_EQ(list.Vertices().size(), 8u * 4); // 4 columns (the last a half) by 2 rows
    EXPECT_FLOAT_EQ(Area(list), 35 * 20);
    // The half column must also stop half way through the sprite's region instead of running on
    // into its neighbour.
    ExpectUvInside(list, s.uv);
    list.Clear();
    // At 10 px a tile this would take 10000 x 10000 tiles. The cap keeps the mesh bounded however
    // large the rect; the check allows four vertices a tile and 400 tiles on top of the cap.
    MeshBuilder::Image(list, s, {0, 0, 100000, 100000}, 1, look, {});
    EXPECT_LE(list.Vertices().size(), 4u * MeshBuilder::kMaxTiles + 4u * 400);
}

struct FillCase {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float area;   // share of the rect covered
    Vec2 inside;  // a point that must be covered
    Vec2 outside; // and one that must not
};

// Tells whether any triangle holds the point, by checking on which side of its three edges the
// point lies.
bool Covers(const DrawList& list, Vec2 p) {
    const Vertex* v = list.Vertices().data();
    const int* idx = list.Indices().data();
    for (size_t i = 0; i + 2 < list.Indices().size(); i += 3) {
        const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
        auto side = [&](const Vertex& s, const Vertex& t) {
            return (t.x - s.x) * (p.y - s.y) - (t.y - s.y) * (p.x - s.x);
        };
        float d1 = side(a, b), d2 = side(b, c), d3 = side(c, a);
        bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
        // Signs that do not disagree mean inside, whichever way the triangle winds, and a point on
        // an edge counts as covered. For (0,0), (10,0), (0,10) the point (2,2) gives 20, 60, 20
        // and is in; (9,9) gives 90, -80, 90 and is out.
        if (!(neg && pos)) return true;
    }
    return false;
}

void PrintTo(const FillCase& c, std::ostream* os) {
    *os << "method " << static_cast<int>(c.method) << " origin " << c.origin << (c.clockwise ? " cw " : " ccw ")
        << c.amount;
}

class FillCases : public testing::TestWithParam<FillCase> {};

// A 100 x 100 rect at the origin, y down.
TEST_P(FillCases, CoverTheRightPart) {
    const FillCase& c = GetParam();
    Sprite s = Square();
    ImageLook look;
    look.type = ImageType::Filled;
    look.fill = c.method;
    look.fillOrigin = c.origin;
    look.clockwise = c.clockwise;
    look.fillAmount = c.amount;
    DrawList list;
    MeshBuilder::Image(list, s, {0, 0, 100, 100}, 1, look, {});
    // The tolerance is one square pixel out of 10000.
    EXPECT_NEAR(Area(list), c.area * 100 * 100, 1);
    EXPECT_TRUE(Covers(list, c.inside));
    EXPECT_FALSE(Covers(list, c.outside));
    ExpectUvInside(list, s.uv);
}

// The amounts are chosen so that the share of the sweep equals the share of the area. A quarter of
// Radial360 from the top is 90 degrees about the centre, exactly the top right square, so (75, 25)
// is in and (25, 25) is out. Half of Radial90 is 45 degrees, which cuts the rect along its
// diagonal. Rows with amount 1 cover the whole rect, so their outside point lies beyond it.
INSTANTIATE_TEST_SUITE_P(
    MeshBuilder, FillCases,
    testing::Values(
        FillCase{FillMethod::Horizontal, 0, true, 0.3f, 0.3f, {10, 50}, {40, 50}},
        FillCase{FillMethod::Horizontal, 1, true, 0.3f, 0.3f, {90, 50}, {60, 50}},
        FillCase{FillMethod::Vertical, 0, true, 0.25f, 0.25f, {50, 90}, {50, 60}}, // from the bottom
        FillCase{FillMethod::Vertical, 1, true, 0.25f, 0.25f, {50, 10}, {50, 40}},
        FillCase{
            FillMethod::Radial360, 2, true, 0.25f, 0.25f, {75, 25}, {25, 25}}, // from the top, clockwise: top right
        FillCase{FillMethod::Radial360, 2, false, 0.25f, 0.25f, {25, 25}, {75, 25}},
        FillCase{
            FillMethod::Radial360, 0, true, 0.5f, 0.5f, {10, 50}, {90, 50}}, // from the bottom, clockwise: left half
        FillCase{FillMethod::Radial360, 0, true, 1, 1, {1, 1}, {101, 50}},
        FillCase{FillMethod::Radial180, 0, true, 0.5f, 0.5f, {10, 10}, {90, 10}}, // pivot bottom middle, from the left
        FillCase{FillMethod::Radial90, 0, true, 0.5f, 0.5f, {10, 10}, {90, 90}},  // pivot bottom left, from the top
        FillCase{FillMethod::Radial90, 0, false, 0.5f, 0.5f, {90, 90}, {10, 10}},
        FillCase{FillMethod::Radial90, 2, true, 1, 1, {50, 50}, {150, 50}}));

TEST(MeshBuilder, NothingFilledDrawsNothing) {
    ImageLook look;
    look.type = ImageType::Filled;
    look.fillAmount = 0;
    for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180,
                         FillMethod::Radial360}) {
        look.fill = m;
        DrawList list;
        MeshBuilder::Image(list, Square(), {0, 0, 100, 100}, 1, look, {});
        // Asks for no vertices at all; triangles of zero area would pass an area check and still
        // be sent to the renderer.
        EXPECT_TRUE(list.Vertices().empty());
    }
}

TEST(MeshBuilder, RotatesAboutThePivotClockwiseOnScreen) {
    DrawList list;
    // With y down, a clockwise quarter turn about the origin takes (x, y) to (-y, x), so the top
    // right corner (100, 0) goes to (0, 100).
    MeshBuilder::Quad(list, 1, {0, 0, 100, 50}, {0, 0, 1, 1}, {}, 90, {0, 0});
    const Vertex& topRight = list.Vertices()[1];
    EXPECT_NEAR(topRight.x, 0, 1e-3);
    EXPECT_NEAR(topRight.y, 100, 1e-3); // the right edge swings down
    list.Clear();
    ImageLook look;
    look.rotation = 180;
    // No pivot is given here and the turn is about the middle, (50, 25): the top left corner ends
    // up at (100, 50).
    MeshBuilder::Image(list, Square(), {0, 0, 100, 50}, 1, look, {});
    EXPECT_NEAR(list.Vertices()[0].x, 100, 1e-3);
    EXPECT_NEAR(list.Vertices()[0].y, 50, 1e-3);
}

TEST(MeshBuilder, RoundedRectFeathersToClearAtItsEdge) {
    DrawList list;
    MeshBuilder::RoundedRect(list, {0, 0, 200, 100}, 20, Color::Rgb(0x330066), 4);
    ASSERT_FALSE(list.Vertices().empty());
    EXPECT_EQ(list.Batches().size(), 1u);
    // A plain shape is drawn with texture 0, in a single batch.
    EXPECT_EQ(list.Batches()[0].texture, 0u);
    float minX = 1e9f, maxX = -1e9f;
    int clear = 0;
    for (const Vertex& v : list.Vertices()) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        // Alpha is the top byte of the packed colour; the comparison adds 1 for each fully clear
        // vertex.
        clear += (v.rgba >> 24) == 0;
    }
    // The feather of 4 px straddles the edge, half inside and half outside, so the mesh reaches 2
    // px past the rect on both sides.
    EXPECT_FLOAT_EQ(minX, -2);
    EXPECT_FLOAT_EQ(maxX, 202);
    EXPECT_GT(clear, 8);
    // Everything inside the outer edge is covered: a rounded rect grown by half the feather.
    float expected = 204 * 104 - (4 - 3.14159f) * 22 * 22;
    // The formula gives about 20800. The corners are made of straight pieces and not true arcs,
    // which the tolerance of 40 allows for.
    EXPECT_NEAR(Area(list), expected, 40);
    list.Clear();
    MeshBuilder::Shadow(list, {0, 0, 100, 100}, 10, 20, {0, 8}, Color{0, 0, 0, 0.5f});
    float maxY = -1e9f;
    for (const Vertex& v : list.Vertices())
        maxY = std::max(maxY, v.y);
    // The bottom edge at 100, moved down by 8, plus half of the 20 px blur.
    EXPECT_FLOAT_EQ(maxY, 118);
}

/// Whether the point lies inside the rounded rectangle.
bool Inside(Vec2 p, const Rounded& shape) {
    const Rect& r = shape.rect;
    // Capped at half the shorter side, which also keeps the lower bound of each clamp below from
    // passing its upper one.
    const float radius = std::min({shape.radius, r.w / 2, r.h / 2});
    // Moves the point to the nearest place in the rect spanned by the corner centres. Along the
    // straight sides the distance to it is a plain offset; at the corners it is the distance from
    // the arc's centre.
    const float cx = std::clamp(p.x, r.x + radius, r.x + r.w - radius);
    const float cy = std::clamp(p.y, r.y + radius, r.y + r.h - radius);
    return std::hypot(p.x - cx, p.y - cy) <= radius && p.x >= r.x && p.x <= r.x + r.w && p.y >= r.y && p.y <= r.y + r.h;
}

// Draws each shape twice, without and with the cover, and samples both on a grid of points. The
// hole may differ in form from case to case; what matters is that no coverage is added and that
// what goes missing is hidden by the cover.
TEST(MeshBuilder, AShapeUnderAnOpaqueCoverLeavesOutOnlyWhatLiesWellInsideTheCover) {
    struct Case {
        const char* what;
        Rect rect;
        float radius, feather;
        Rounded cover;
        // Whether this cover is expected to leave a hole at all.
        bool holed;
    };
    const Case cases[] = {
        {"a shadow under its panel, lower down", {0, 8, 200, 120}, 20, 16, {{0, 0, 200, 120}, 20}, true},
        {"a border under its fill", {0, 0, 200, 120}, 20, 1, {{3, 3, 194, 114}, 17}, true},
        {"square corners", {0, 0, 100, 60}, 0, 1, {{2, 2, 96, 56}, 0}, true},
        {"a cover too small for its corners", {0, 0, 200, 120}, 20, 1, {{90, 50, 30, 30}, 20}, false},
        {"a cover beside the shape", {0, 0, 100, 60}, 10, 1, {{300, 0, 100, 60}, 10}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawList whole, holed;
        MeshBuilder::RoundedRect(whole, c.rect, c.radius, Color::Rgb(0x330066), c.feather);
        MeshBuilder::RoundedRect(holed, c.rect, c.radius, Color::Rgb(0x330066), c.feather, &c.cover);
        // The rect shrinks by the margin on all sides but the radius stays, so at the corners the
        // allowed area is a little tighter than an even inset.
        const Rounded wellInside{{c.cover.rect.x + MeshBuilder::kHoleMargin, c.cover.rect.y + MeshBuilder::kHoleMargin,
                                  c.cover.rect.w - 2 * MeshBuilder::kHoleMargin,
                                  c.cover.rect.h - 2 * MeshBuilder::kHoleMargin},
                                 c.cover.radius};
        int leftOut = 0, misplaced = 0, added = 0;
        for (float y = c.rect.y - 4; y <= c.rect.y + c.rect.h + 4; y += 1)
            for (float x = c.rect.x - 4; x <= c.rect.x + c.rect.w + 4; x += 1) {
                // The odd fractions keep the samples off whole and half pixels, where edges lie
                // and where coverage could go either way.
                const Vec2 p{x + 0.37f, y + 0.61f};
                const bool before = test::LayersAt(whole, p) > 0, after = test::LayersAt(holed, p) > 0;
                added += after && !before;
                if (before && !after) {
                    ++leftOut;
                    // A point dropped out here would show as a gap, since the cover is not sure to
                    // hide it.
                    misplaced += !Inside(p, wellInside);
                }
            }
        EXPECT_EQ(added, 0);
        EXPECT_EQ(misplaced, 0);
        // Without this count a builder that ignored the cover would pass the two checks above, and
        // one that cut holes for useless covers would go unnoticed.
        if (c.holed)
            EXPECT_GT(leftOut, 0);
        else
            EXPECT_EQ(leftOut, 0);
    }
}

} // namespace
} // namespace hv
