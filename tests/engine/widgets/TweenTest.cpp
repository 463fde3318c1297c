// Tweens: forward, reverse, reset, delay, styles, and the finish event in both directions; pop-ups closing on them.
#include "WidgetFixture.h"
#include "engine/widgets/Appear.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/TweenPosition.h"
#include "engine/widgets/TweenRotation.h"
#include "engine/widgets/TweenScale.h"

namespace hv {
namespace {

class TweenTest : public test::WidgetTest {};

TEST_F(TweenTest, ForwardReverseAndTheFinishEventInBothDirections) {
    // With playOnEnable off, neither tween has advanced during the frame that Make runs, so the
    // frame counts below start from zero.
    auto root = Make(R"(<Object size="100 100"><CanvasGroup/>
  <TweenAlpha from="0" to="1" duration="0.5" curve="Linear" playOnEnable="false"/>
  <TweenPosition from="0 0" to="100 50" duration="0.5" delay="0.25" curve="Linear" playOnEnable="false"/>
</Object>)");
    auto fade = root->Get<TweenAlpha>();
    auto move = root->Get<TweenPosition>();
    int finished = 0;
    fade->onFinished.Add(Callback<>::Function([&] { ++finished; }));
    EXPECT_FLOAT_EQ(root->Get<CanvasGroup>()->alpha, 0); // shows its start at once

    fade->PlayForward();
    // At 60 frames a second, 15 frames are 0.25 s, half of the 0.5 s duration. One frame moves
    // alpha by about 0.033, so the 0.02 tolerance catches a tween that is a frame out.
    Frames(15);
    EXPECT_NEAR(root->Get<CanvasGroup>()->alpha, 0.5f, 0.02f);
    Frames(20);
    EXPECT_FLOAT_EQ(root->Get<CanvasGroup>()->alpha, 1);
    EXPECT_FALSE(fade->IsPlaying());
    EXPECT_EQ(finished, 1);

    fade->PlayReverse();
    Frames(40);
    EXPECT_FLOAT_EQ(root->Get<CanvasGroup>()->alpha, 0);
    EXPECT_EQ(finished, 2); // the finish event fires going back too

    move->PlayForward();
    Frames(15); // still waiting out the delay
    EXPECT_EQ(root->Place().position, Vec2{});
    // The delay used up the first 0.25 s; these 15 frames are half of the duration, so x is about
    // 50 of 100.
    Frames(15);
    EXPECT_NEAR(root->Place().position.x, 50, 3);
    // No frame runs between here and the last check: resetting and finishing must place the object
    // at once.
    move->ResetToBeginning();
    EXPECT_EQ(root->Place().position, Vec2{});
    move->Finish();
    EXPECT_EQ(root->Place().position, (Vec2{100, 50}));
}

TEST_F(TweenTest, LoopAndPingPongKeepGoing) {
    auto root = Make(R"(<Object size="100 100">
  <TweenRotation from="0" to="90" duration="0.5" loop="Loop" curve="Linear"/>
  <TweenScale from="1 1" to="2 2" duration="0.5" loop="PingPong" curve="Linear"/>
</Object>)");
    auto scale = root->Get<TweenScale>();
    int finished = 0;
    scale->onFinished.Add(Callback<>::Function([&] { ++finished; }));
    Frames(45); // with the frame of Make, 46/60 s: past the end once, at 0.533 of the next round
    // 0.533 of the way from 0 to 90 is 48 degrees. The ping-pong scale is on its way back by then:
    // 2 - 0.533 = 1.467.
    EXPECT_NEAR(root->Place().rotation, 48, 1);
    EXPECT_NEAR(root->Place().scale.x, 1.467f, 0.02f);
    EXPECT_FALSE(scale->IsForward());
    Frames(600);
    EXPECT_TRUE(scale->IsPlaying());
    // Ten more seconds are about twenty rounds, and turning round at an end never counts as
    // finishing.
    EXPECT_EQ(finished, 0);
}

TEST_F(TweenTest, PopupEasesInAndClosesThroughItsTweens) {
    auto popup = MakeTemplate("kit/PopupFrame");
    auto panel = popup->Find("panel");
    EXPECT_LT(panel->Get<CanvasGroup>()->alpha, 0.5f); // just shown: still easing in
    Frames(30);
    EXPECT_FLOAT_EQ(panel->Get<CanvasGroup>()->alpha, 1);
    EXPECT_NEAR(panel->Place().scale.x, 1, 1e-4);

    int closed = 0;
    popup->Get<Appear>()->onClosed.Add(Callback<>::Function([&] { ++closed; }));
    // Tap runs one frame, enough for the fade to start but not to end.
    Tap(popup->Find("panel/Close"));
    EXPECT_TRUE(popup);
    EXPECT_LT(panel->Get<CanvasGroup>()->alpha, 1); // easing out
    Frames(40);
    EXPECT_EQ(closed, 1);
    // The test's own reference does not keep the popup alive: it turns false once the object is
    // destroyed.
    EXPECT_FALSE(popup);
}

TEST_F(TweenTest, ToastGoesAwayByItself) {
    auto toast = MakeTemplate("kit/Toast");
    Frames(60);
    EXPECT_TRUE(toast);
    // With the frame from MakeTemplate, the toast must last past 61 frames, about 1 s, and be gone
    // by 211, about 3.5 s.
    Frames(150);
    EXPECT_FALSE(toast);
}

} // namespace
} // namespace hv
