// Layout groups, grids and fitters placing children, settling within the frame and leaving a settled screen alone.
#include "WidgetFixture.h"
#include "engine/widgets/ContentSizeFitter.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/GridLayout.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/VerticalLayout.h"

namespace hv {
namespace {

class LayoutTest : public test::WidgetTest {
protected:
    /// A child's rectangle in canvas units: left, bottom, width, height.
    static Rect CanvasRect(const Ref<Object>& o) {
        Vec2 c[4];
        o->CanvasCorners(c);
        return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    }
    static void ExpectRect(const Ref<Object>& o, Rect want) {
        Rect r = CanvasRect(o);
        EXPECT_NEAR(r.x, want.x, 0.01) << o->Name();
        EXPECT_NEAR(r.y, want.y, 0.01) << o->Name();
        EXPECT_NEAR(r.w, want.w, 0.01) << o->Name();
        EXPECT_NEAR(r.h, want.h, 0.01) << o->Name();
    }
};

TEST_F(LayoutTest, HorizontalAndVerticalGroupsPlaceTheirChildren) {
    // The box's lower left corner is at (100, 100) on the canvas.
    auto root = Make(R"(<Object anchor="bottomleft" pivot="0 0" pos="100 100" size="400 300">
  <Object id="row" anchor="hfill-top" size="0 100"><HorizontalLayout spacing="10" padding="5" childAlignment="Center"/>
    <Object id="a" size="50 40"/><Object id="b" size="70 60"/><Object id="hidden" active="false"/>
  </Object>
  <Object id="col" anchor="hfill-bottom" pivot="0.5 0" size="0 200">
    <VerticalLayout spacing="8" padding="10 0 10 4" controlWidth="true"/>
    <Object id="c" size="10 30"/><Object id="d" size="10 50"/>
  </Object>
</Object>)");
    // Row: 50 + 10 + 70 = 130 wide, centred in 390; each centred vertically in the 90 inside the padding.
    float left = 100 + 5 + (390 - 130) / 2.f;
    ExpectRect(root->Find("row/a"), {left, 300 + 5 + 25, 50, 40});
    ExpectRect(root->Find("row/b"), {left + 60, 300 + 5 + 15, 70, 60});
    // Column: from the top less 4, full inner width of 380.
    ExpectRect(root->Find("col/c"), {110, 100 + 200 - 4 - 30, 380, 30});
    ExpectRect(root->Find("col/d"), {110, 100 + 200 - 4 - 30 - 8 - 50, 380, 50});

    // A child shown later is placed in the same frame; a settled screen is not laid out again.
    root->Find("row/hidden")->SetActive(true);
    Frames(1);
    EXPECT_NEAR(CanvasRect(root->Find("row/hidden")).x, 100 + 5 + (390 - 240) / 2.f + 130 + 10, 0.01);
    Frames(1);
    EXPECT_FALSE(W().IsDirty());
    EXPECT_FALSE(E().GetUi().Draw());
}

TEST_F(LayoutTest, ACanvasThatKeepsItsShapeFitsAPortraitScreenIntoALandscapeWindow) {
    struct Case {
        bool keepShape;
        Vec2i window;
        float scale;
        Vec2 units;
    } cases[] = {
        {false, {1334, 750}, 1, {1334, 750}}, // turned with the window: laid out as a landscape screen
        {true, {1334, 750}, 750.f / 1334, {1334 * 1334.f / 750, 1334}}, // the portrait height fits, sides widen
        {true, {750, 1334}, 1, {750, 1334}},
    };
    for (const Case& c : cases) {
        auto root = W().Create("Portrait");
        auto canvas = root->Add<Canvas>();
        canvas->reference = {750, 1334};
        canvas->keepShape = c.keepShape;
        E().GetUi().SetScreenPixels(c.window);
        E().GetUi().Layout(true);
        EXPECT_NEAR(canvas->Scale(), c.scale, 1e-4) << c.keepShape << " " << c.window.x;
        EXPECT_NEAR(canvas->SizeUnits().x, c.units.x, 0.1) << c.keepShape << " " << c.window.x;
        EXPECT_NEAR(canvas->SizeUnits().y, c.units.y, 0.1) << c.keepShape << " " << c.window.x;
        DestroyNow(root);
    }
}

TEST_F(LayoutTest, FitterSizesContentToItsGroupAndLabels) {
    auto root = Make(R"(<Object anchor="bottomleft" pivot="0 0" size="400 600">
  <Object id="list" anchor="hfill-top" pivot="0.5 1" size="0 10">
    <VerticalLayout spacing="10" controlWidth="true" controlHeight="true"/>
    <ContentSizeFitter verticalFit="Preferred"/>
    <Object id="title"><Label text="One line" size="20"/></Object>
    <Object id="body"><Label text="a long text that wraps over more than one line of this column" size="20"/></Object>
    <Object id="fixed" size="0 100"/>
  </Object>
</Object>)");
    auto title = root->Find("list/title"), body = root->Find("list/body");
    float titleH = title->Get<Label>()->PreferredSize(400).y;
    float bodyH = body->Get<Label>()->PreferredSize(400).y;
    EXPECT_GT(bodyH, titleH * 1.5f); // it wrapped
    EXPECT_NEAR(CanvasRect(title).h, titleH, 0.01);
    EXPECT_NEAR(CanvasRect(body).h, bodyH, 0.01);
    EXPECT_NEAR(CanvasRect(root->Find("list")).h, titleH + bodyH + 100 + 20, 0.01);
}

TEST_F(LayoutTest, GridFillsRowsFromItsStartCorner) {
    auto root = Make(R"(<Object anchor="bottomleft" pivot="0 0" size="330 400">
  <GridLayout cellSize="100 50" spacing="10 5"/>
  <Object id="g0"/><Object id="g1"/><Object id="g2"/><Object id="g3"/>
</Object>)");
    ExpectRect(root->Find("g0"), {0, 350, 100, 50});
    ExpectRect(root->Find("g2"), {220, 350, 100, 50});
    ExpectRect(root->Find("g3"), {0, 295, 100, 50}); // three fit across 330
    auto grid = root->Get<GridLayout>();
    grid->columns = 2;
    grid->startCorner = Alignment::BottomRight;
    geometry::MarkDirty();
    Frames(1);
    ExpectRect(root->Find("g0"), {110, 295, 100, 50}); // the block stays at the top left
    ExpectRect(root->Find("g3"), {0, 350, 100, 50});
    auto preferred = grid->Preferred();
    ASSERT_TRUE(preferred.has_value());
    EXPECT_NEAR(preferred->x, 210, 0.01);
    EXPECT_NEAR(preferred->y, 105, 0.01);
}

TEST_F(LayoutTest, ANewEngineLaysOutItsFirstFrameWhateverFrameTheLastOneEndedOn) {
    const char* grid = R"(<Object anchor="bottomleft" pivot="0 0" size="330 400">
  <GridLayout cellSize="100 50"/>
  <Object id="g0"/>
</Object>)";
    Make(grid); // this engine's layout ran in its first frame
    NewEngine();
    auto root = Make(grid);
    ExpectRect(root->Find("g0"), {0, 350, 100, 50});
}

} // namespace
} // namespace hv
