// The toolkit's tweens on frame time: legs, delays and the five play styles, what Begin does to a running tween of
// each kind, where each kind pushes its value, and the drivers that play tweens together.
#include "engine/Engine.h"
#include "engine/anim/LineRenderer.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/TweenAlpha.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/tweens/ExecuteTweens.h"
#include "ui/tweens/ZtUIToggledComponents.h"
#include "ui/tweens/ZtUITweenAlpha.h"
#include "ui/tweens/ZtUITweenColor.h"
#include "ui/tweens/ZtUITweenSequence.h"
#include "ui/tweens/ZtUITweenTransforms.h"
#include "ui/tweens/ZtUITweenValue.h"
#include <fmt/format.h>

namespace hv {
namespace {

// Makes small objects from markup, begins their tweens, steps the world by a counted number of
// frames and then reads the tween's fields or the widget it drives. A second is sixty frames, so
// the waits often run a frame or two past a boundary, and the tolerances allow for a little
// travel. The number tweens share one maker and one completion counter; the other kinds are made
// in the test that needs them.
constexpr int kSecond = 60;

class TweenTest : public test::WidgetTest {
protected:
    /// A number tween 0 -> 10 on a straight curve, counting its completions.
    Ref<ZtUITweenValue> Number(const std::string& attrs = "") {
        auto o = Make("<Object><ZtUITweenValue startValue=\"0\" endValue=\"10\" duration=\"1\" myCurve=\"linear\" " +
                      attrs + "/></Object>");
        auto t = o->Get<ZtUITweenValue>();
        // Tweens made here all add to the same counter, so a test that makes several has to set it
        // back to zero, or count the earlier completions in.
        t->TweenCompleted.Add(Callback<>::Function([this] { ++completions; }));
        return t;
    }
    int completions = 0;
};

TEST_F(TweenTest, ASingleLegWaitsItsDelayThenMovesAndEndsOnce) {
    auto t = Number("delay=\"0.5\"");
    t->Begin();
    // 29 frames are 0.48 s, just short of the delay. Thirty more make 0.98 s, which is 0.48 s into
    // the leg and a value of about 4.8; the last 32 pass the end at 1.5 s.
    Frames(kSecond / 2 - 1);
    EXPECT_FLOAT_EQ(t->value, 0); // still in the delay
    Frames(kSecond / 2);
    EXPECT_NEAR(t->value, 5, 0.3);
    Frames(kSecond / 2 + 2);
    EXPECT_FLOAT_EQ(t->value, 10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t->isDone);
    EXPECT_FLOAT_EQ(t->percentComplete, 1);
    EXPECT_FALSE(t->isPlaying);
    Frames(kSecond);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, LoopsAndPingPongsEndTheirLegsAsTheirStyleSays) {
    // Looping with a delay waits again at every loop.
    auto loop = Number("myTweenType=\"Looping\" delay=\"0.5\"");
    loop->Begin();
    Frames(3 * kSecond / 2 + 1); // one whole leg
    EXPECT_EQ(completions, 1);
    // The first leg ended at 1.5 s and the next delay lasts until 2 s. This check falls at about
    // 1.77 s, inside that delay.
    Frames(kSecond / 4);
    EXPECT_FLOAT_EQ(loop->value, 10) << "waits the delay again, at the end value";
    EXPECT_TRUE(loop->isPlaying);
    // Stop has to come before the counter is cleared: it reports a completion itself, and a loop
    // left running would go on adding to the same counter.
    loop->Stop();

    // PingPongOnce runs there and back, tells twice, and stops in its first order.
    completions = 0;
    auto once = Number("myTweenType=\"PingPongOnce\"");
    once->Begin();
    Frames(kSecond + 1);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(once->startValue, 10); // swapped for the way back
    Frames(kSecond + 1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(once->isPlaying);
    EXPECT_FLOAT_EQ(once->startValue, 0);
    EXPECT_FLOAT_EQ(once->endValue, 10);
    EXPECT_NEAR(once->value, 0, 0.01f); // back where it began
    Frames(2 * kSecond);
    EXPECT_EQ(completions, 2);

    // PingPong never stops by itself.
    completions = 0;
    auto ping = Number("myTweenType=\"PingPong\"");
    ping->Begin();
    // Five legs need 300 frames. The eight extra let the legs end slightly late, while the sixth
    // is still far from its end at about 360.
    Frames(5 * kSecond + 8);
    EXPECT_EQ(completions, 5);
    EXPECT_TRUE(ping->isPlaying);
}

TEST_F(TweenTest, StopPauseAndUnscaledTime) {
    auto t = Number();
    t->Begin();
    Frames(10);
    // Stopping does not freeze the tween where it is: after ten frames the value jumps from under
    // 2 to its end, and the listeners are told as if the leg had run out. Pause below is the call
    // that keeps the place.
    t->Stop();
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(t->isDone);
    EXPECT_FLOAT_EQ(t->percentComplete, 1);
    EXPECT_FLOAT_EQ(t->value, 10);

    t->Reset();
    t->Begin();
    Frames(kSecond / 2);
    float timer = t->timer;
    t->Pause();
    // A full second would have ended the leg if the timer still ran. After Resume only the
    // remaining half second is needed, and the count of 2 includes the completion from Stop.
    Frames(kSecond);
    EXPECT_FLOAT_EQ(t->timer, timer);
    t->Resume();
    Frames(kSecond / 2 + 2);
    EXPECT_EQ(completions, 2); // went on from where it was

    auto unscaled = Number("IgnoreTimeScale=\"true\"");
    auto scaled = Number();
    // With game time stopped, only the tween that ignores the time scale moves, although both were
    // begun on the same frame.
    E().GetClock().SetTimeScale(0);
    unscaled->Begin();
    scaled->Begin();
    Frames(kSecond / 2);
    EXPECT_NEAR(unscaled->value, 5, 0.3);
    EXPECT_FLOAT_EQ(scaled->value, 0);
}

TEST_F(TweenTest, ACompletionListenerMayBeginTheTweenAgain) {
    auto t = Number();
    int legs = 0;
    t->TweenCompleted.Add(Callback<>::Function([&] {
        // Begin is called from inside the completion call, so the tween must have finished its own
        // bookkeeping before it tells anyone; clearing isPlaying afterwards would undo the new
        // run. The first two completions begin another leg and the third does not, which makes
        // three legs.
        if (++legs < 3) t->Begin();
    }));
    t->Begin();
    Frames(3 * kSecond + 5);
    EXPECT_EQ(legs, 3);
    EXPECT_FALSE(t->isPlaying);
    EXPECT_FLOAT_EQ(t->value, 10);
}

TEST_F(TweenTest, BeginOnARunningTweenDependsOnItsKind) {
    auto number = Number("myTweenType=\"Looping\"");
    number->Begin();
    Frames(kSecond / 2);
    // The value is about 5 here. One frame after a restart it is about 0.17; going on would give
    // about 5.2.
    number->Begin();
    Frames(1);
    EXPECT_LT(number->value, 1) << "the number kind restarts its leg";

    auto colour = Make(R"(<Object><Image/><ZtUITweenColor startingColor="#000000" endColor="#FFFFFF" duration="1"
        myCurve="linear" myTweenType="Looping"/></Object>)")
                      ->Get<ZtUITweenColor>();
    colour->Begin();
    Frames(kSecond / 2);
    float before = colour->colorResults.r;
    colour->Begin();
    Frames(1);
    EXPECT_GT(colour->colorResults.r, before) << "the colour kind simply goes on";
    EXPECT_NEAR(colour->Get<Image>()->color.r, colour->colorResults.r, 1e-4);

    auto vector = Make(R"(<Object><ZtUITweenVector startingVector="0 0 0" endVector="100 0 0" duration="1"
        myCurve="linear" myTweenType="Looping"/></Object>)")
                      ->Get<ZtUITweenVector>();
    vector->Begin();
    Frames(kSecond / 2);
    vector->Begin();
    Frames(1);
    EXPECT_LT(vector->vector3Results.x, 10) << "the vector kind restarts its leg";
}

TEST_F(TweenTest, SingleAndSwitchTurnsBackWhereItStandsAndPlayReverseRunsTheDesignerValuesBackwards) {
    auto t = Number("myTweenType=\"SingleAndSwitch\"");
    t->Begin();
    Frames(36); // 60 %
    float at = t->value;
    // After 36 frames the value is about 6. The second Begin makes 0 the new end and leaves from
    // 6, not from either end, so a frame later the value may differ by 0.4 at most, a little over
    // two frames of travel.
    t->Begin();
    Frames(1);
    EXPECT_NEAR(t->value, at, 0.4f);
    EXPECT_FLOAT_EQ(t->endValue, 0);
    Frames(kSecond);
    EXPECT_FLOAT_EQ(t->value, 0);      // back at the old start after 60 % of a leg
    EXPECT_FLOAT_EQ(t->startValue, 0); // and set to play the other way next
    EXPECT_FLOAT_EQ(t->endValue, 10);

    auto single = Make(R"(<Object><ZtUITweenValue duration="1" myCurve="linear"/></Object>)")->Get<ZtUITweenValue>();
    single->Begin();
    Frames(40);
    // The new run does not carry on from frame 40: one frame later the value is only about 1/60,
    // and a second takes it up to 1.
    single->PlayReverse();
    Frames(1);
    EXPECT_LT(single->value, 0.05f) << "0 -> 1 from the beginning";
    Frames(kSecond);
    EXPECT_FLOAT_EQ(single->value, 1);
}

TEST_F(TweenTest, AlphaGoesToTheGroupTheTextAndOtherGraphicsButNotAnImageUnderAGroup) {
    auto grouped = Make(R"(<Object><CanvasGroup/><Image color="#FF0000"/><Label text="x"/>
        <ZtUITweenAlpha startValue="1" endValue="0.25" duration="0.5"/></Object>)");
    auto tween = grouped->Get<ZtUITweenAlpha>();
    tween->Begin();
    Frames(kSecond);
    EXPECT_FLOAT_EQ(grouped->Get<CanvasGroup>()->alpha, 0.25f);
    EXPECT_FLOAT_EQ(grouped->Get<Label>()->color.a, 0.25f);
    // The image keeps its own alpha because the group already fades it; lowering both would
    // multiply the two. With no group on the object, as in the next case, the image takes the
    // value itself.
    EXPECT_FLOAT_EQ(grouped->Get<Image>()->color.a, 1);

    auto image = Make(R"(<Object><Image/><ZtUITweenAlpha startValue="1" endValue="0" duration="0.2"/></Object>)");
    image->Get<ZtUITweenAlpha>()->Begin();
    Frames(kSecond / 2);
    EXPECT_FLOAT_EQ(image->Get<Image>()->color.a, 0);

    auto line = Make(R"(<Object><LineRenderer points="0 0; 10 10"/>
        <ZtUITweenAlpha startValue="1" endValue="0.5" duration="0.2"/></Object>)");
    line->Get<ZtUITweenAlpha>()->Begin();
    Frames(kSecond / 2);
    EXPECT_FLOAT_EQ(line->Get<LineRenderer>()->color.a, 0.5f);
}

TEST_F(TweenTest, AlphaInStepsChangesTheScreenOnlyAtItsRateAndTweensOfOneRateStepTogether) {
    // Two endless pulses begun a third of a step apart: the screen changes on at most three frames a second, not on
    // every frame, and the pulse still swings from end to end.
    const char* pulse = R"(<Object><CanvasGroup/>
        <ZtUITweenAlpha startValue="1" endValue="0.3" duration="1.5" myTweenType="PingPong" stepsPerSecond="3"/></Object>)";
    auto first = Make(pulse), second = Make(pulse);
    first->Get<ZtUITweenAlpha>()->Begin();
    // At three steps a second a step lasts twenty frames, so seven frames put the two pulses about
    // a third of a step apart. If each stepped on its own beat, up to 24 frames in four seconds
    // would change instead of about 12.
    Frames(7);
    second->Get<ZtUITweenAlpha>()->Begin();
    Frames(1);
    World& world = W();
    int changedFrames = 0;
    float lowest = 1;
    for (int i = 0; i < 4 * kSecond; ++i) {
        const uint64_t before = world.Changes();
        Frames(1);
        // Counts frames and not single changes, so two tweens that step on the same frame add one.
        changedFrames += world.Changes() != before;
        lowest = std::min(lowest, first->Get<CanvasGroup>()->alpha);
    }
    EXPECT_LE(changedFrames, 4 * 3 + 1);
    EXPECT_GE(changedFrames, 4 * 3 - 1) << "it does step";
    // A leg of 1.5 s holds four and a half steps, so a step need not land on the far end of 0.3
    // itself.
    EXPECT_LT(lowest, 0.45f) << "the pulse reaches near its far end";
}

TEST_F(TweenTest, RotationsTurnTheShortWayAndTheDefaultStartServesLaterRuns) {
    struct Case {
        float from, to, firstAngle, ownAngleAtCreation;
    };
    // 350 to 10 starts from -10 and turns 20 degrees forward, passing 0 halfway. 0 to 270 starts
    // from 360 and turns 90 degrees back, passing 315. The last number is the object's own angle
    // before Begin.
    for (Case c : {Case{350, 10, -10, 0}, Case{0, 270, 360, 359.99f}}) {
        auto o = Make(fmt::format(R"(<Object><ZtUITweenTransforms TweenTransformProperty="LocalRotation"
            startingVector="0 0 {}" endVector="0 0 {}" duration="1" myCurve="linear"/></Object>)",
                                  c.from, c.to));
        auto t = o->Get<ZtUITweenTransforms>();
        EXPECT_FLOAT_EQ(t->startingVector.z, c.firstAngle);
        EXPECT_NEAR(o->Place().rotation, c.ownAngleAtCreation, 1e-3);
        t->Begin();
        Frames(kSecond / 2);
        EXPECT_NEAR(o->Place().rotation, (c.firstAngle + c.to) / 2, 1) << c.from << " -> " << c.to;
        Frames(kSecond);
        EXPECT_FLOAT_EQ(o->Place().rotation, c.to);
    }

    auto o = Make(R"(<Object><ZtUITweenTransforms TweenTransformProperty="LocalPosition" startingVector="-300 0"
        endVector="0 0" duration="0.5" useDefaultVector="true" defaultVector="-100 0"/></Object>)");
    auto t = o->Get<ZtUITweenTransforms>();
    t->Begin();
    Frames(1);
    EXPECT_LT(o->Place().position.x, -290); // the first run from the designer's start
    Frames(kSecond);
    EXPECT_FLOAT_EQ(o->Place().position.x, 0);
    // The same tween is begun again without a reset, and now leaves from defaultVector, -100,
    // instead of the -300 of the first run.
    t->Begin();
    Frames(1);
    EXPECT_NEAR(o->Place().position.x, -100, 1); // later runs from the default start
}

TEST_F(TweenTest, DriversBeginTogetherFollowAToggleAndReplayWidgetTweens) {
    auto root = Make(R"(<Object>
      <ZtUITweenSequence tweenSequence="#a;#b" testSequenceOnStart="true"/>
      <Object id="a"><ZtUITweenValue startValue="0" endValue="1" duration="0.5"/></Object>
      <Object id="b"><ZtUITweenValue startValue="0" endValue="1" duration="0.5" delay="0.5"/></Object>
      <Object id="toggle"><Image/><Toggle/><ZtUIToggledComponents Activate="#on" DeActivate="#off"/></Object>
      <Object id="on" active="false"/><Object id="off"/>
      <Object id="pulse"><Image/><TweenAlpha from="0" to="1" duration="0.2" playOnEnable="false"/><ExecuteTweens/></Object>
    </Object>)");
    auto a = root->Find("a")->Get<ZtUITweenValue>(), b = root->Find("b")->Get<ZtUITweenValue>();
    // The sequence starts by itself, and both tweens begin together. After 31 frames the first,
    // 0.5 s long, has ended, while the second has only just left its delay, at about 1/30.
    Frames(kSecond / 2 + 1);
    EXPECT_FLOAT_EQ(a->value, 1);
    EXPECT_LT(b->value, 0.05f); // staggered by its own delay
    Frames(kSecond / 2 + 1);
    EXPECT_FLOAT_EQ(b->value, 1);

    auto toggle = root->Find("toggle")->Get<Toggle>();
    toggle->SetIsOn(true);
    EXPECT_TRUE(root->Find("on")->ActiveSelf());
    EXPECT_FALSE(root->Find("off")->ActiveSelf());
    // Switching off is not the mirror of switching on: the object under Activate is hidden again,
    // but the one under DeActivate is not brought back.
    toggle->SetIsOn(false);
    EXPECT_FALSE(root->Find("on")->ActiveSelf());
    EXPECT_FALSE(root->Find("off")->ActiveSelf()) << "a deselect leaves the others alone";

    auto pulse = root->Find("pulse");
    // The widget tween does not play on enable, so it is this call that runs it. The driver's list
    // then holds the one tween on its object.
    pulse->Get<ExecuteTweens>()->PlayTweens();
    EXPECT_EQ(pulse->Get<ExecuteTweens>()->tweenBase.size(), 1u);
    Frames(kSecond / 2);
    EXPECT_FLOAT_EQ(pulse->Get<TweenAlpha>()->Factor(), 1);
}

} // namespace
} // namespace hv
