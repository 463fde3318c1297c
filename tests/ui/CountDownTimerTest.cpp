// Countdowns on the engine's frame-driven wall clock: what each tick shows, the one expiry call, restarts, layouts
// of one and four labels, prefixes, and texts kept back from another UI kind.
#include "ui/timers/CountDownTimer.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/Logger.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"

namespace hv {
namespace {

constexpr int kSecond = 60; // frames

class CountDownTimerTest : public test::WidgetTest {
protected:
    // Each call replaces `root`, so `Text` reads the labels of the newest timer. The given
    // attributes are spliced into the tag after the four label references, which lets a case
    // choose format and prefix without repeating the layout.
    Ref<CountDownTimer> MakeTimer(const std::string& attributes) {
        root = Make(
            R"(<Object size="400 100"><CountDownTimer label="#d" hourLabel="#h" minuteLabel="#m" secondLabel="#s" )" +
            attributes + R"(/>
  <Object id="d"><Label/></Object><Object id="h"><Label/></Object>
  <Object id="m"><Label/></Object><Object id="s"><Label/></Object>
</Object>)");
        return root->Get<CountDownTimer>();
    }
    std::string Text(const char* id) { return Find<Label>(root, id)->Text(); }
    Ref<Object> root;
};

TEST_F(CountDownTimerTest, ShowsTheLastMeasurementEachSecondAndExpiresOnce) {
    auto timer = MakeTimer(R"(format="MS")");
    int expired = 0;
    timer->SetTimer(3.0, Callback<>::Function([&] { ++expired; }), true);
    EXPECT_EQ(Text("d"), "00:03"); // at once, inside SetTimer
    EXPECT_TRUE(timer->IsRunning());
    std::vector<std::string> shown{Text("d")};
    // Collects each change of text once over six seconds, twice the countdown, so a skipped
    // second, a repeated one or a late change would alter the list.
    for (int i = 0; i < 6 * kSecond; ++i) {
        Frames(1);
        if (shown.back() != Text("d")) shown.push_back(Text("d"));
    }
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer->IsRunning());
    // The remaining time has passed below zero by the time the timer has stopped, which is why
    // "00:00" is still shown before the end.
    EXPECT_LT(timer->GetCurrentCountDownInSeconds(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03", "00:02", "00:01", "00:00"}));
    EXPECT_EQ(Text("d"), "00:00"); // the last text stays
}

// Zero and NaN seconds both expire inside `SetTimer`, before a frame runs and without writing a
// label. The last argument decides what happens to a running countdown: true replaces it, false
// leaves it alone.
TEST_F(CountDownTimerTest, StartsAtZeroRestartsAndDoesNothingWithoutACounter) {
    auto timer = MakeTimer(R"(format="HMS")");
    int first = 0, second = 0;
    timer->SetTimer(0.0, Callback<>::Function([&] { ++first; }), true);
    timer->SetTimer(std::nan(""), Callback<>::Function([&] { ++first; }), true);
    EXPECT_EQ(first, 2);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(Text("d"), "");

    timer->SetTimer(100.0, Callback<>::Function([&] { ++first; }), true);
    Frames(kSecond);
    timer->SetTimer(2.0, Callback<>::Function([&] { ++second; }), true);  // stops the first without its call
    timer->SetTimer(50.0, Callback<>::Function([&] { ++first; }), false); // changes nothing
    Frames(5 * kSecond);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);

    // From an instant on the wall clock, in milliseconds.
    int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(E().GetClock().WallNow().time_since_epoch()).count();
    // An integer is taken as an instant in milliseconds, where a double is a length in seconds.
    // The instant lies 3,725 seconds ahead, which is 1 hour, 2 minutes and 5 seconds.
    timer->SetTimer(now + 3'725'000, Callback<>::Function([&] { ++second; }), true);
    EXPECT_EQ(Text("d"), "01:02:05");
    timer->StopCountDown(true);
    EXPECT_EQ(Text("d"), "");
    EXPECT_FALSE(timer->IsRunning());
}

// Without `fullTimerOnly`, units larger than the format shows are dropped: 2 days and 3 hours read
// "03" in HMS. With it they are carried into the largest unit shown, so the same hours read 2 x 24
// + 3 = 51, and 75 seconds read "75" instead of "15". Fields have at least two digits but are not
// cut, as 123 days show. The last case rounds 89.9996 up to 90 seconds; cutting it off would give
// "01:29".
TEST_F(CountDownTimerTest, FormatsEachLayout) {
    struct Case {
        const char* attributes;
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {R"(format="DHMS")", 3 * 86400 + 4 * 3600 + 5 * 60 + 6, "03:04:05:06"},
        {R"(format="DHMS")", 123 * 86400 + 4 * 3600 + 5 * 60 + 6, "123:04:05:06"},
        {R"(format="HMS" fullTimerOnly="true")", 2 * 86400 + 3 * 3600 + 4 * 60 + 5, "51:04:05"},
        {R"(format="HMS" fullTimerOnly="true")", 3600 + 59 * 60 + 30, "01:59:30"},
        {R"(format="HMS")", 2 * 86400 + 3 * 3600 + 4 * 60 + 5, "03:04:05"},
        {R"(format="MS" fullTimerOnly="true")", 3600 + 2 * 60 + 3, "62:03"},
        {R"(format="OnlySecond")", 75, "15"},
        {R"(format="OnlySecond" fullTimerOnly="true")", 75, "75"},
        {R"(format="MS")", 89.9996, "01:30"}, // to the nearest millisecond
    };
    for (auto& c : cases) {
        auto timer = MakeTimer(c.attributes);
        EXPECT_EQ(timer->FormatCountDown(c.seconds).FormatedString, c.text) << c.attributes << " " << c.seconds;
    }
}

TEST_F(CountDownTimerTest, SeveralLabelsPrefixesAndOtherUiKinds) {
    auto timer = MakeTimer(R"(format="DHMS" singleLabel="false" prefix="true" prefixText="~")");
    // 90,061 seconds are one day, one hour, one minute and one second, so each label shows "01"
    // behind its own prefix.
    timer->SetTimer(86400.0 + 3600 + 60 + 1, {}, true);
    EXPECT_EQ(Text("d"), "~01");
    EXPECT_EQ(Text("h"), "~01");
    EXPECT_EQ(Text("m"), "~01");
    EXPECT_EQ(Text("s"), "~01");
    timer->ResetCountDown();
    EXPECT_EQ(Text("s"), "~00");

    auto single = MakeTimer(R"(format="MS" prefix="true" prefixText="Ends in ")");
    // With a single label a reset leaves just the prefix, while separate labels go back to a
    // prefixed "00".
    single->ResetCountDown();
    EXPECT_EQ(Text("d"), "Ends in ");

    auto other = MakeTimer(R"(format="MS" uiType="Wui")");
    int expired = 0;
    // A timer of another UI kind still counts and makes its expiry call; only the label stays
    // unwritten.
    other->SetTimer(1.0, Callback<>::Function([&] { ++expired; }), true);
    Frames(3 * kSecond);
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Text("d"), "");
}

TEST_F(CountDownTimerTest, ShowsADate) {
    auto timer = MakeTimer(R"(format="DateOnly")");
    // The instant is noon UTC on the expected day, so the date does not hang on a few hours of
    // time zone shift.
    timer->SetTimer(DateTime::Utc(1'709'640'000'000), {}, false);
    EXPECT_EQ(Text("d"), "Mar 05,2024");

    // Without a label for the date it says so in the app's own log, and shows nothing.
    ApplicationProperty::EnableDebug(true);
    // The captured entry must end with the message itself, so no stack trace may follow it.
    ApplicationProperty::IgnoreStackTrace(true);
    std::vector<std::string> lines;
    Logger::SetCapture([&](const std::string& line) { lines.push_back(line); });
    root = Make(R"(<Object size="400 100"><CountDownTimer format="DateOnly" hourLabel="#h"/>
  <Object id="h"><Label/></Object></Object>)");
    root->Get<CountDownTimer>()->SetTimer(DateTime::Utc(1'709'640'000'000), {}, false);
    // The capture writes into the local `lines`, so it is removed before that goes out of scope.
    // Doing it ahead of the assertion also covers an early exit from the test.
    Logger::SetCapture(nullptr);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].ends_with("]\nmissed datetime display reference\n")) << lines[0];
    EXPECT_EQ(Text("h"), "");
}

} // namespace
} // namespace hv
