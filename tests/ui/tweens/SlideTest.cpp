// The button slide: where it starts and ends for each direction, and how it follows the button's interactable flag.
#include "engine/anim/ClipPlayer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/tweens/AnimationTransformHandler.h"
#include <fmt/format.h>

namespace hv {
namespace {

// Builds a button with a masked sheen inside it, lets frames pass and reads where the sheen
// stands. The handler on the sheen works out the ends of the path and the mask's size; the tests
// then sample the position at counted frames, and switch the button off and on to see the run
// reset.
constexpr int kSecond = 60;

class SlideTest : public test::WidgetTest {
protected:
    Ref<Object> Slide(const std::string& axis, const std::string& direction, Vec2 graphic = {40, 30}) {
        // The clip player does not play on enable and the tests never call it, so the movement
        // they see comes from the handler. With timer 1 a run takes sixty frames.
        auto button = Make(fmt::format(R"(<Object size="200 100"><Image/><Button/>
          <Object name="Mask" anchor="fill"><Clip/>
            <Object name="Sheen" size="{} {}"><Image/><ClipPlayer playOnEnable="false"/>
              <AnimationTransformHandler isAutoSize="true" timer="1" paddingForMaskX="8" paddingForMaskY="8"
                  _TransformAxis="{}" _TransformDirection="{}"/></Object></Object></Object>)",
                                       graphic.x, graphic.y, axis, direction));
        return button;
    }
};

TEST_F(SlideTest, TheSlideRunsAcrossOrIntoTheButtonByDirection) {
    struct Case {
        const char* axis;
        const char* direction;
        float start, end;
    };
    // On the x axis the sheen starts and ends just outside the button: half of 200 plus half of 40
    // is 120. On the y axis it starts outside, at 50 + 15 = 65, but stops in the centre, at 0.
    for (Case c : {Case{"XAxis", "LeftToRight", -120, 120}, Case{"XAxis", "RightToLeft", 120, -120},
                   Case{"YAxis", "TopToBottom", 65, 0}, Case{"YAxis", "BottomToTop", -65, 0}}) {
        auto button = Slide(c.axis, c.direction);
        auto sheen = button->FindDeep("Sheen");
        auto h = sheen->Get<AnimationTransformHandler>();
        bool vertical = std::string(c.axis) == "YAxis";
        EXPECT_FLOAT_EQ(vertical ? h->startY : h->startX, c.start) << c.direction;
        EXPECT_FLOAT_EQ(vertical ? h->endY : h->endX, c.end) << c.direction;
        // The padding comes off once for each axis: 200 - 8 and 100 - 8.
        EXPECT_EQ(button->FindDeep("Mask")->Place().size, (Vec2{192, 92}));
        Frames(kSecond / 2);
        float mid = vertical ? sheen->Place().position.y : sheen->Place().position.x;
        // Across, the sheen covers 240 in sixty frames, or 4 a frame, so a tolerance of 5 allows
        // about one frame.
        EXPECT_NEAR(mid, (c.start + c.end) / 2, 5) << c.direction;
        Frames(kSecond / 2 + 2);
        float end = vertical ? sheen->Place().position.y : sheen->Place().position.x;
        EXPECT_NEAR(end, c.end, 0.5f) << c.direction;
    }
}

TEST_F(SlideTest, ADisabledButtonSendsTheSlideBackAndAnEnabledOneStartsItOver) {
    auto button = Slide("XAxis", "LeftToRight");
    auto sheen = button->FindDeep("Sheen");
    Frames(kSecond / 2);
    EXPECT_NEAR(sheen->Place().position.x, 0, 5);
    button->Get<Button>()->SetInteractable(false);
    Frames(2);
    EXPECT_FLOAT_EQ(sheen->Place().position.x, -120);
    Frames(kSecond / 2);
    EXPECT_FLOAT_EQ(sheen->Place().position.x, -120);
    EXPECT_FALSE(sheen->Get<ClipPlayer>()->IsPlaying());
    button->Get<Button>()->SetInteractable(true);
    // A quarter of the run gives -120 + 240 / 4 = -60. Had it gone on from the middle, where it
    // was stopped, it would be near 60.
    Frames(kSecond / 4);
    EXPECT_NEAR(sheen->Place().position.x, -60, 5); // from the beginning again
}

} // namespace
} // namespace hv
