// The controls' and layout's gallery pages load from their assets alone and work under real pointer input: a held
// plus button raises the bet again and again, a tapped switch turns, the other language can be picked, the strip
// pages in tiles until its arrow greys; on the layout page the panels keep clear of the stand-in cut-out.
#include "engine/Scenes.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/controls/RectOffsets.h"
#include "ui/controls/SwipeToggleComponent.h"
#include "ui/controls/safearea/SafeAreaEngine.h"

namespace hv {
namespace {

class ControlsGalleryTest : public test::WidgetTest {};

TEST_F(ControlsGalleryTest, TheControlsPageWorksUnderThePointer) {
    E().GetScenes().Load("Gallery_Controls");
    Frames(2);
    auto root = W().FindAnywhere("GalleryControls");
    ASSERT_TRUE(root);
    auto bet = root->FindDeep("bet")->Get<Label>();
    EXPECT_EQ(bet->Text(), "500");
    auto plus = root->FindDeep("plus");
    Press(Centre(plus));
    Frames(20); // repeats from the sixteenth frame of the hold
    Release(Centre(plus));
    Frames(1);
    EXPECT_EQ(bet->Text(), "1,100"); // five repeats and the tap itself

    auto sound = root->FindDeep("sound")->Get<SwipeToggleComponent>();
    EXPECT_TRUE(sound->isOn);
    Tap(root->FindDeep("sound"));
    Frames(30);
    EXPECT_FALSE(sound->isOn);

    EXPECT_EQ(root->FindDeep("picked")->Get<Label>()->Text(), "Picked: en");
    Tap(root->FindDeep("Italian"));
    EXPECT_EQ(root->FindDeep("picked")->Get<Label>()->Text(), "Picked: it");
    EXPECT_EQ(root->FindDeep("readout")->Get<Label>()->Text(), "speed : 1.50");

    auto strip = root->FindDeep("strip");
    auto arrow = root->FindDeep("more")->Get<Image>();
    Color open = arrow->color;
    EXPECT_EQ(strip->ChildCount(), 4u);
    Drag(Centre(root->FindDeep("view")), {-120, 0});
    EXPECT_EQ(strip->ChildCount(), 8u); // a page more after each drag
    EXPECT_EQ(arrow->color, open);
    Drag(Centre(root->FindDeep("view")), {-120, 0});
    EXPECT_EQ(strip->ChildCount(), 12u);
    EXPECT_EQ(arrow->color, (Color{0.5f, 0.5f, 0.5f, 1})); // the last tile is the end
}

TEST_F(ControlsGalleryTest, TheLayoutPageKeepsClearOfTheCutOutAndRunsItsTicker) {
    E().GetScenes().Load("Gallery_Layout");
    Frames(3);
    auto root = W().FindAnywhere("GalleryLayout");
    ASSERT_TRUE(root);
    SafeInsets insets = SafeAreaEngine::FindSafeArea();
    EXPECT_GT(insets.x, 0); // the page stands in for a phone with a cut-out
    auto safe = root->FindDeep("safe");
    EXPECT_FLOAT_EQ(RectOffsets::Min(*safe).x, insets.x);
    EXPECT_FLOAT_EQ(RectOffsets::Max(*root->FindDeep("header")).y, -insets.y);
    EXPECT_FLOAT_EQ(root->FindDeep("leftStrip")->Place().size.x, insets.x);
    auto ticker = root->FindDeep("Text");
    float x = ticker->Place().position.x;
    Frames(30);
    EXPECT_LT(ticker->Place().position.x, x);

    E().GetScenes().Load("Gallery_Controls"); // leaving the page puts the whole screen back
    Frames(2);
    EXPECT_EQ(SafeAreaEngine::FindSafeArea(), SafeInsets{});
}

} // namespace
} // namespace hv
