// Safe-area fitting with a stand-in for a phone's cut-outs: the scaled insets, the edges each mode moves, listed
// panels that never add up, fixed panels, every instance following a turn of the screen, the widget form and the
// one-shot form for templates made at run time.
#include "app/core/ProcessStatics.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/controls/RectOffsets.h"
#include "ui/controls/safearea/SafeAreaEngine.h"
#include "ui/controls/safearea/SafeAreaHandlerForNonSceneComponents.h"
#include "ui/controls/safearea/SafeAreaWui.h"
#include "ui/controls/safearea/ScreenSafeArea.h"

namespace hv {
namespace {

// Sets a made-up screen size and safe area, builds panels and compares their edge offsets with the
// insets worked out by hand. Screen replaces both the pixel size and the source that the safe-area
// code asks, so calling it again acts as a turn of the device. SafeAreaEngine scales insets so
// that the short side counts 750 units, while SafeAreaWui measures against its canvas. Offsets at
// the right and top are negative when an edge lies inside its parent, hence the minus signs in the
// expected values.
constexpr float kTolerance = 0.01f;

class SafeAreaTest : public test::WidgetTest {
protected:
    // Screen installs its source through a static call, so it would stay in place for later tests;
    // the statics are reset before the base class takes the fixture down.
    void TearDown() override {
        ProcessStatics::ResetAll();
        WidgetTest::TearDown();
    }
    /// A screen of that size whose safe area is `area`.
    void Screen(Vec2i size, Rect area) {
        E().GetUi().SetScreenPixels(size);
        // The area is captured by value because the source is asked again on later frames, long
        // after this call has returned.
        ScreenSafeArea::SetSource([area](Vec2i) { return area; });
    }
    static Vec2 Min(const Ref<Object>& o) { return RectOffsets::Min(*o); }
    static Vec2 Max(const Ref<Object>& o) { return RectOffsets::Max(*o); }
};

// The bottom inset is 63 * 750 / 1080 = 43.75. z carries the same figure, although the gap at the
// top is 2340 - 63 - 2200 = 77 pixels.
TEST_F(SafeAreaTest, ScalesTheInsetsToTheShortSideAndMovesTheEdgesOfEachMode) {
    Screen({1080, 2340}, {0, 63, 1080, 2200});
    SafeInsets insets = SafeAreaEngine::FindSafeArea();
    EXPECT_NEAR(insets.x, 0, kTolerance);
    EXPECT_NEAR(insets.y, 43.75f, kTolerance);
    EXPECT_NEAR(insets.z, 43.75f, kTolerance);
    EXPECT_NEAR(insets.w, 0, kTolerance);

    // Insets replace the margins and are not added to them: both sides go to 0 and the bottom to
    // 43.75.
    auto root = Make(R"(<Object anchor="fill" margin="10 20 30 40"><SafeAreaEngine/></Object>)");
    EXPECT_NEAR(Min(root).x, 0, kTolerance);
    EXPECT_NEAR(Max(root).x, 0, kTolerance);
    EXPECT_NEAR(Min(root).y, 43.75f, kTolerance);
    EXPECT_NEAR(Max(root).y, -40, kTolerance); // the top is kept

    struct Case {
        const char* position;
        Vec2 min, max; // expected offsets from margins of 10 everywhere
    };
    Screen({2340, 1080}, {80, 20, 2180, 1040});
    // These come to about 55.56 and 13.89. The area leaves 80 pixels at both sides and 20 at top
    // and bottom, so one value serves for each pair of edges.
    const float l = 80 * 750.f / 1080, b = 20 * 750.f / 1080;
    const Case cases[] = {
        {"LeftAndRight", {l, 10}, {-l, -10}},
        {"LeftOnly", {l, 10}, {-10, -10}},
        {"RightOnly", {10, 10}, {-l, -10}},
        {"BottomOnly", {10, b}, {-10, -10}},
        {"PortraitTopAndBottomOnly", {10, b}, {-10, -b}},
        {"PortraitTopOnly", {10, 10}, {-10, -b}},
        {"PortraitBottomOnly", {10, b}, {-10, -10}},
    };
    // An edge that the mode does not name must keep its margin of 10, so all four offsets are
    // checked for each mode.
    for (auto& c : cases) {
        auto panel = Make(std::string(R"(<Object anchor="fill" margin="10"><SafeAreaEngine mPosition=")") + c.position +
                          R"("/></Object>)");
        EXPECT_NEAR(Min(panel).x, c.min.x, kTolerance) << c.position;
        EXPECT_NEAR(Min(panel).y, c.min.y, kTolerance) << c.position;
        EXPECT_NEAR(Max(panel).x, c.max.x, kTolerance) << c.position;
        EXPECT_NEAR(Max(panel).y, c.max.y, kTolerance) << c.position;
    }
}

TEST_F(SafeAreaTest, EveryPanelFollowsATurnOfTheScreen) {
    Screen({1080, 2340}, {0, 63, 1080, 2200});
    auto root = Make(R"(<Object anchor="fill">
  <Object id="a" anchor="fill"><SafeAreaEngine mPosition="LeftAndRight"/></Object>
  <Object id="b" anchor="fill"><SafeAreaEngine mPosition="LeftAndRight"/></Object></Object>)");
    auto a = root->FindDeep("a"), b = root->FindDeep("b");
    int told = 0;
    // Hooked up after Make, so the first fitting is not counted and told starts with the turn.
    b->Get<SafeAreaEngine>()->safeAreaUpdatedCallback = Callback<>::Function([&] { ++told; });
    EXPECT_NEAR(Min(a).x, 0, kTolerance);

    Screen({2340, 1080}, {80, 0, 2180, 1080}); // turned: the cut-out is now at the side
    // The engines notice the new area on a frame, so nothing has moved before this one. The inset
    // is 80 * 750 / 1080 = 55.56 on either side.
    Frames(1);
    EXPECT_NEAR(Min(a).x, 55.56f, kTolerance);
    EXPECT_NEAR(Min(b).x, 55.56f, kTolerance); // the second panel is not left behind
    EXPECT_NEAR(Max(b).x, -55.56f, kTolerance);
    EXPECT_EQ(told, 1);
    Frames(3);
    EXPECT_EQ(told, 1); // once per change
}

TEST_F(SafeAreaTest, ListedPanelsMoveFromTheirFirstOffsetsAndMissingOnesAreSkipped) {
    Screen({2340, 1080}, {80, 20, 2180, 1040});
    const float l = 80 * 750.f / 1080, b = 20 * 750.f / 1080;
    auto root = Make(R"(<Object anchor="fill">
  <Object id="shrink" anchor="fill" margin="10"/>
  <Object id="expand" anchor="fill" margin="10"/>
  <Object id="fixed" size="50 50" pos="5 6"/><Object id="both" size="50 50" pos="5 6"/></Object>)");
    // The third entry is left without a panel on purpose and has to be passed over; the same goes
    // for the third fixed panel below.
    std::vector<PanelToResize> panels(3);
    panels[0].panel = root->FindDeep("shrink");
    panels[0].leftPos = ResizeWidgetPosition::Shrink;
    panels[0].noOfTimesToUseSafeAreaForResize = 2;
    panels[1].panel = root->FindDeep("expand");
    // Expand pushes an edge outwards: the right goes from -10 to 45.56, the top to 3.89 and the
    // bottom from 10 to -3.89. The left is not set and stays at 10.
    panels[1].rightPos = panels[1].topPos = panels[1].bottomPos = ResizeWidgetPosition::Expand;
    SafeInsets insets = SafeAreaEngine::FindSafeArea();
    SafeAreaEngine::SetPanelsToResize(panels, insets);
    SafeAreaEngine::SetPanelsToResize(panels, insets); // again: no accumulation
    EXPECT_NEAR(Min(panels[0].panel).x, 10 + 2 * l, kTolerance);
    EXPECT_NEAR(Max(panels[0].panel).x, -10, kTolerance);
    EXPECT_NEAR(Max(panels[1].panel).x, -10 + l, kTolerance);
    EXPECT_NEAR(Max(panels[1].panel).y, -10 + b, kTolerance);
    EXPECT_NEAR(Min(panels[1].panel).y, 10 - b, kTolerance);
    EXPECT_NEAR(Min(panels[1].panel).x, 10, kTolerance);

    std::vector<FixedSizePanelToPosition> fixed(3);
    fixed[0].fixedSizePanel = root->FindDeep("fixed");
    fixed[0].HorizontalAlign = FixedSizePanelHorizontalAlignment::RightToLeft;
    // For fixed panels the number is a distance, not a factor: 5 - 55.56 + 3 = -47.56. For the
    // resized panel above, 2 multiplied the inset: 10 + 2 * 55.56 = 121.11.
    fixed[0].noOfTimesToUseSafeAreaForPosition = 3; // units, added
    fixed[1].fixedSizePanel = root->FindDeep("both");
    fixed[1].HorizontalAlign = FixedSizePanelHorizontalAlignment::LeftToRight;
    fixed[1].VerticalAlign = FixedSizePanelVerticalAlignment::BottomToTop; // only this one counts
    SafeAreaEngine::SetFixedPanelsToPositionWithRespectToSafeArea(fixed, insets);
    SafeAreaEngine::SetFixedPanelsToPositionWithRespectToSafeArea(fixed, insets);
    EXPECT_NEAR(fixed[0].fixedSizePanel->Place().position.x, 5 - l + 3, kTolerance);
    EXPECT_NEAR(fixed[0].fixedSizePanel->Place().position.y, 6, kTolerance);
    EXPECT_NEAR(fixed[1].fixedSizePanel->Place().position.x, 5, kTolerance);
    EXPECT_NEAR(fixed[1].fixedSizePanel->Place().position.y, 6 + b, kTolerance);
}

// No frame passes between Make and the checks, so the handler must have applied its lists while
// the template was being made. The badge goes from 100 to 155.56.
TEST_F(SafeAreaTest, TemplatesListTheirPanelsAndApplyOnceWhenMadeAtRunTime) {
    Screen({2340, 1080}, {80, 20, 2180, 1040});
    const float l = 80 * 750.f / 1080;
    auto root = Make(R"(<Object anchor="fill">
  <SafeAreaHandlerForNonSceneComponents panelsToResize="#bar left=Shrink right=Shrink times=1"
                                        fixedPanelsToResize="#badge horizontal=LeftToRight"/>
  <Object id="bar" anchor="hfill-top" size="0 80"/><Object id="badge" size="40 40" pos="100 0"/></Object>)");
    EXPECT_NEAR(Min(root->FindDeep("bar")).x, l, kTolerance);
    EXPECT_NEAR(Max(root->FindDeep("bar")).x, -l, kTolerance);
    EXPECT_NEAR(root->FindDeep("badge")->Place().position.x, 100 + l, kTolerance);

    // The panel #x exists, so it is the unknown word "sideways" that makes loading fail.
    EXPECT_THROW(Make(R"(<Object><SafeAreaEngine panelsListToResize="#x sideways=Shrink"/><Object id="x"/></Object>)"),
                 AssetError);
}

TEST_F(SafeAreaTest, TheWidgetFormMovesItsEdgesEveryTimeTheSafeAreaChanges) {
    Screen({1334, 750}, {44, 21, 1246, 708});
    auto root = Make(R"(<Object anchor="fill">
  <Object id="w" anchor="fill"><SafeAreaWui widgetsListToResize="#side left=Expand right=Shrink"/></Object>
  <Object id="side" anchor="fill" margin="10"/></Object>)");
    auto w = root->FindDeep("w"), side = root->FindDeep("side");
    auto wui = w->Get<SafeAreaWui>();
    EXPECT_EQ(wui->LastSafeArea, (Rect{44, 21, 1246, 708})); // recorded, nothing moved without a root
    EXPECT_EQ(Min(w).x, 0);

    // Giving the root is followed by a changed area, and the next frame then moves the edges.
    wui->mUIRoot = canvas->Get<Canvas>();
    Screen({1334, 750}, {40, 20, 1250, 710}); // the canvas draws pixel for pixel: insets in whole pixels
    Frames(1);
    EXPECT_EQ(Min(w), (Vec2{40, 20}));
    // 1334 - 40 - 1250 = 44, so left and right differ here.
    EXPECT_EQ(Max(w).x, -44); // the right inset is what the safe width leaves over
    EXPECT_EQ(Min(side).x, 10 - 40);
    EXPECT_EQ(Max(side).x, -10 - 44);

    // A scaled canvas: in proportion to the widget's width on the screen, 1250 of 2668 pixels, so 46 %.
    Screen({2668, 1500}, {88, 42, 2492, 1416});
    Frames(2);
    // The widget is 1334 - 40 - 44 = 1250 wide by now, and 1250 / 2668 = 46.85 % is cut to 46.
    // That gives 88 * 0.46 = 40.48 and 42 * 0.46 = 19.32, cut to 40 and 19. With the uncut share
    // the left would be 41.
    EXPECT_EQ(Min(w), (Vec2{40, 19}));
    EXPECT_EQ(Max(w).x, -40);
    // Counting on from the last offset of -30 would give -70 instead.
    EXPECT_EQ(Min(side).x, 10 - 40); // from the offsets captured the first time
}

} // namespace
} // namespace hv
