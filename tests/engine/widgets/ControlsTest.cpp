// Sliders, progress bars and drop-downs from the kit, driven by real pointer input.
#include "WidgetFixture.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Slider.h"

namespace hv {
namespace {

class ControlsTest : public test::WidgetTest {};

// Works from the track's own position and width, so the pointer positions follow the template if
// its size changes.
TEST_F(ControlsTest, SliderFollowsTapsAndDragsAlongItsTrack) {
    auto root = MakeTemplate("kit/Slider");
    auto slider = root->Get<Slider>();
    std::vector<float> seen;
    slider->onValueChanged.Add(Callback<float>::Function([&](float v) { seen.push_back(v); }));
    auto track = root->Find("track");
    float left = track->CanvasCenter().x - track->LocalRect().w / 2, width = track->LocalRect().w;
    float y = track->CanvasCenter().y;

    Tap(Vec2{left + width * 0.25f, y});
    EXPECT_NEAR(slider->Value(), 0.25f, 1e-3);
    // The drag starts at a quarter of the track and moves by half its width, which ends at 0.75.
    Drag(Vec2{left + width * 0.25f, y}, {width * 0.5f, 0});
    EXPECT_NEAR(slider->Value(), 0.75f, 1e-3);
    // The tap accounts for one change, so the drag must report values on the way and not only
    // where it ends.
    EXPECT_GT(seen.size(), 3u);
    // Ends at 1.75 track widths from the left, and the value is held at the maximum of 1.
    Drag(Vec2{left + width * 0.75f, y}, {width, 0}); // past the end
    EXPECT_FLOAT_EQ(slider->Value(), 1);
    // The fill and the knob follow the value through their anchors, as a fraction of the track.
    EXPECT_NEAR(root->Find("track/fill")->Place().anchorMax.x, 1, 1e-4);
    EXPECT_NEAR(root->Find("track/knob")->Place().anchorMin.x, 1, 1e-4);

    slider->wholeNumbers = true;
    slider->maxValue = 10;
    // With whole numbers on, 3.4 becomes 3, and the listener gets the rounded value too.
    slider->SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider->Value(), 3);
    EXPECT_FLOAT_EQ(seen.back(), 3); // from code too
    slider->SetInteractable(false);
    // A tap this close to the left end would bring the value to about 0 if the slider still took
    // input.
    Tap(Vec2{left + 1, y});
    EXPECT_FLOAT_EQ(slider->Value(), 3);
}

// Value changes at once while Shown catches up over the following frames, so the two are checked
// apart.
TEST_F(ControlsTest, ProgressBarShowsItsValueSmoothly) {
    auto root = MakeTemplate("kit/ProgressBar");
    auto bar = root->Get<ProgressBar>();
    EXPECT_EQ(root->Find("value")->Get<Label>()->Text(), "60%");
    // The template starts at 60%, and 1.5 is clamped to 1.
    bar->SetValue(1.5f);
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    Frames(3);
    // After three frames the bar has left 0.6 but has not arrived yet.
    EXPECT_GT(bar->Shown(), 0.6f);
    EXPECT_LT(bar->Shown(), 1);
    Frames(60);
    // It must land exactly on the target and not just creep towards it.
    EXPECT_FLOAT_EQ(bar->Shown(), 1);
    EXPECT_EQ(root->Find("value")->Get<Label>()->Text(), "100%");
    EXPECT_NEAR(root->Find("fill")->Place().anchorMax.x, 1, 1e-5);
}

TEST_F(ControlsTest, DropdownOpensOverEverythingAndChoosesAnOption) {
    auto root = MakeTemplate("kit/Dropdown");
    auto cover = Make(R"(<Object size="1334 750"><Image color="#00000020"/></Object>)"); // drawn after the drop-down
    root->SetAsLastSibling(); // the drop-down above the cover, its list below later siblings
    cover->SetAsLastSibling();
    cover->SetActive(false);
    auto dd = root->Get<Dropdown>();
    dd->SetOptions({"Low", "Medium", "High"});
    int changes = 0, last = -1;
    // Counts the calls as well as keeping the last index, so one choice that notified twice would
    // show.
    dd->onValueChanged.Add(Callback<int>::Function([&](int v) { ++changes, last = v; }));
    EXPECT_EQ(root->Find("caption")->Get<Label>()->Text(), "Low");

    Tap(root);
    ASSERT_TRUE(dd->IsOpen());
    ASSERT_EQ(dd->Items().size(), 3u);
    // The check marks the current option, which is index 0 until another is chosen.
    EXPECT_TRUE(dd->Items()[0]->FindDeep("check")->ActiveSelf());
    EXPECT_FALSE(dd->Items()[2]->FindDeep("check")->ActiveSelf());
    Frames(1);
    auto option = dd->Items()[2];
    EXPECT_TRUE(E().GetUi().IsReachable(option)); // lifted above the rest of the canvas
    Tap(option);
    EXPECT_FALSE(dd->IsOpen());
    EXPECT_EQ(dd->Value(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(root->Find("caption")->Get<Label>()->Text(), "High");
    // The list is moved out of the drop-down while open, so closing has to return it to its parent
    // as well as hide it.
    EXPECT_EQ(root->Find("list")->Parent(), root); // put back
    EXPECT_FALSE(root->Find("list")->ActiveSelf());

    // A tap outside the list closes it without a choice.
    Tap(root);
    ASSERT_TRUE(dd->IsOpen());
    Tap(Vec2{40, 700});
    EXPECT_FALSE(dd->IsOpen());
    // The count is still one from the earlier choice, so closing this way notifies nobody.
    EXPECT_EQ(changes, 1);

    // Destroyed while open: what was lifted out goes with it.
    Tap(root);
    auto list = root->Find("list");
    Destroy(root);
    Frames(1);
    EXPECT_FALSE(list);
}

} // namespace
} // namespace hv
