// The tick sequence beside a countdown, on the injected clock: when it starts, how many ticks it plays, the
// completion clip, a stop in the middle, and a sound component that goes before its timer.
#include "ui/timers/CountDownTimerSound.h"
#include "engine/widgets/TweenScale.h"
#include "engine/widgets/WidgetFixture.h"

namespace hv {
namespace {

constexpr int kSecond = 60; // frames

class CountDownTimerSoundTest : public test::WidgetTest {
protected:
    Ref<Object> MakeTimer(const std::string& soundAttributes) {
        return Make(R"(<Object size="400 100"><Label/><CountDownTimer label="." format="MS"/>
  <CountDownTimerSound _TimeSoundEffect="countdown" _TimeCompleteSoundEffect="countdown_stop" )" +
                    soundAttributes + R"(/></Object>)");
    }
};

TEST_F(CountDownTimerSoundTest, TicksThroughTheLastSecondsAndCompletes) {
    auto root = MakeTimer(R"(_StartTimeSound="5.5")");
    auto timer = root->Get<CountDownTimer>();
    auto sound = root->Get<CountDownTimerSound>();
    timer->SetTimer(8.0, {}, true);
    Frames(5 * kSecond / 2);
    EXPECT_EQ(sound->TicksPlayed(), 0); // more than 5 seconds left: not yet
    Frames(12 * kSecond);
    EXPECT_EQ(sound->TicksPlayed(), 5); // counter 4.5 down to 0.5
    EXPECT_TRUE(sound->CompletionPlayed());
    EXPECT_DOUBLE_EQ(sound->Counter(), -0.5);
}

TEST_F(CountDownTimerSoundTest, AStopSilencesTheTicksWithoutTheCompletionClip) {
    auto root = MakeTimer(R"(_StartTimeSound="10")");
    auto timer = root->Get<CountDownTimer>();
    auto sound = root->Get<CountDownTimerSound>();
    timer->SetTimer(12.0, {}, true);
    Frames(10 * kSecond); // about two seconds left
    int ticks = sound->TicksPlayed();
    EXPECT_GT(ticks, 5);
    timer->StopCountDown(true);
    Frames(5 * kSecond);
    EXPECT_EQ(sound->TicksPlayed(), ticks);
    EXPECT_FALSE(sound->CompletionPlayed());
}

TEST_F(CountDownTimerSoundTest, EachTickPulsesTheTweenAndWithoutATickClipNothingPlays) {
    auto root = Make(R"(<Object size="400 100"><TweenScale from="1 1" to="1.2 1.2" playOnEnable="false"/>
  <CountDownTimerSound _TimeSoundEffect="countdown" _StartTimeSound="3" _tweenScale="."/></Object>)");
    auto sound = root->Get<CountDownTimerSound>();
    auto tween = root->Get<TweenScale>();
    sound->PlaySound();
    EXPECT_EQ(sound->TicksPlayed(), 1);
    EXPECT_TRUE(tween->IsPlaying());
    Frames(4 * kSecond);
    EXPECT_EQ(sound->TicksPlayed(), 3);
    EXPECT_TRUE(sound->CompletionPlayed());
    EXPECT_FALSE(tween->Enabled()); // switched off with the completion

    auto silent = Make(R"(<Object><CountDownTimerSound _TimeCompleteSoundEffect="countdown_stop"/></Object>)");
    auto quiet = silent->Get<CountDownTimerSound>();
    quiet->PlaySound();
    Frames(12 * kSecond);
    EXPECT_EQ(quiet->TicksPlayed(), 0);
    EXPECT_FALSE(quiet->CompletionPlayed());
}

TEST_F(CountDownTimerSoundTest, ATimerOutlivingItsSoundCallsNothing) {
    auto root = MakeTimer(R"(_StartTimeSound="10")");
    auto timer = root->Get<CountDownTimer>();
    Destroy(Ref<Component>(root->Get<CountDownTimerSound>()));
    Frames(1);
    timer->SetTimer(12.0, {}, true);
    Frames(15 * kSecond); // would call into the gone component at 9.x seconds left
    EXPECT_FALSE(timer->IsRunning());
}

} // namespace
} // namespace hv
