// Lines: vertices and indices for open and closed polylines, mitred corners, the colour ramp, and redraws.
#include "engine/anim/LineRenderer.h"
#include "engine/Assets.h"
#include "support/EngineFixture.h"

namespace hv {
namespace {

class LineRendererTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Together with the canvas this puts the line's origin at the middle of the window, 667
        // and 375, the numbers Px is built on. Px also turns y over, since it grows downwards in
        // the window.
        E().GetUi().SetScreenPixels({1334, 750}); // one pixel a unit
        auto root = E().GetAssets().Instantiate(*Assets::ParseText(R"(<Object name="Canvas"><Canvas/>
  <Object id="line" size="10 10"><LineRenderer width="10" color="#FF0000"/></Object>
</Object>)",
                                                                   "line.xml"));
        line = root->Find("line")->Get<LineRenderer>();
    }
    // Points take effect in the drawing only when a frame is drawn, so this runs one first. The
    // result is a reference to the engine's list for that frame: call it again after a change.
    const DrawList& Drawn() {
        Frames(1);
        return E().GetUi().LastDrawList();
    }
    /// Window pixels of a point in the line's own space.
    Vec2 Px(Vec2 p) { return {667 + p.x, 375 - p.y}; }

    Ref<LineRenderer> line;
};

TEST_F(LineRendererTest, TwoVerticesAPointAndTwoTrianglesASegment) {
    struct Case {
        std::vector<Vec2> points;
        bool loop;
        size_t vertices, indices;
    };
    // Each point gives two vertices and each segment six indices. Four open points have three
    // segments, so 18 indices; the loop adds a fourth segment for 24, but no vertices, as it joins
    // the last pair to the first.
    const Case cases[] = {
        {{}, false, 0, 0},
        {{{0, 0}}, false, 0, 0},
        {{{0, 0}, {100, 0}}, false, 4, 6},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false, 8, 18},
        {{{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true, 8, 24},
        {{{0, 0}, {100, 0}}, true, 4, 6},        // two points make no loop
        {{{5, 5}, {5, 5}, {5, 5}}, false, 0, 0}, // all in one place: nothing to draw
    };
    for (auto& c : cases) {
        line->loop = c.loop;
        line->SetPoints(c.points);
        auto& list = Drawn();
        EXPECT_EQ(list.Vertices().size(), c.vertices) << c.points.size() << " points, loop " << c.loop;
        EXPECT_EQ(list.Indices().size(), c.indices) << c.points.size() << " points, loop " << c.loop;
    }
}

TEST_F(LineRendererTest, EdgesSitHalfTheWidthAwayAndCornersAreMitred) {
    // Vertices come in pairs in the order of the points: 0 and 1 at the start, 2 and 3 at the
    // corner, 4 and 5 at the end.
    line->SetPoints({{0, 0}, {100, 0}, {100, 100}});
    auto& v = Drawn().Vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(std::abs(v[0].y - Px({0, 0}).y), 5, 1e-3f);
    EXPECT_NEAR(std::abs(v[1].y - Px({0, 0}).y), 5, 1e-3f);
    EXPECT_NEAR(v[0].x, Px({0, 0}).x, 1e-3f);
    Vec2 corner = Px({100, 0});
    for (int i = 2; i < 4; ++i) {
        Vec2 d{v[i].x - corner.x, v[i].y - corner.y};
        EXPECT_NEAR(d.Length(), 5 * std::sqrt(2.f), 1e-3f); // a right angle's mitre
    }
    EXPECT_EQ(v[0].rgba, Color::Rgb(0xFF0000).Packed());
}

TEST_F(LineRendererTest, ASharpTurnIsCutAtTheMitreLimit) {
    line->miterLimit = 2;
    // The line turns almost straight back, where a full mitre would reach about 500 units. The
    // limit of 2 times the half width of 5 holds it to 10, and the corner still has just two
    // vertices.
    line->SetPoints({{0, 0}, {100, 0}, {0, 2}});
    auto& v = Drawn().Vertices();
    ASSERT_EQ(v.size(), 6u);
    Vec2 corner = Px({100, 0});
    for (int i = 2; i < 4; ++i)
        EXPECT_LE((Vec2{v[i].x, v[i].y} - corner).Length(), 10 + 1e-3f);
}

TEST_F(LineRendererTest, ColourRampsToTheEndTintAndPointsMoveTheDrawing) {
    line->endColor = Color::Rgb(0x000000, 0);
    line->SetPoints({{0, 0}, {50, 0}, {100, 0}});
    auto& v = Drawn().Vertices();
    ASSERT_EQ(v.size(), 6u);
    EXPECT_EQ(v[0].rgba, Color::Rgb(0xFF0000).Packed());
    // The middle point lies halfway along, so red and alpha are both at half.
    EXPECT_EQ(v[2].rgba, (Color{0.5f, 0, 0, 0.5f}).Packed());
    // Alpha is the top byte of the packed colour.
    EXPECT_EQ(v[4].rgba >> 24, 0u);

    line->SetPoint(2, {100, 40});
    line->SetPoint(9, {1, 1}); // out of range: ignored
    auto& moved = Drawn().Vertices();
    // The two edges lie equally far on either side of the point, so their mean is the point
    // itself.
    EXPECT_NEAR((moved[4].y + moved[5].y) / 2, Px({100, 40}).y, 1e-3f);
}

} // namespace
} // namespace hv
