// Multi-label countdowns on the injected clock: they measure first and show a frame later, so the last text before
// expiry is zero; a start at zero expires one frame late; a stop shows zeros; dates follow each label's pattern.
#include "ui/timers/CountDownTimerV2.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"

namespace hv {
namespace {

// Drives a countdown with several labels frame by frame and compares the texts it writes.
// MakeTimer builds the timer and two labels from a one-line description, and Text reads a label
// back by its id. Because a measured value reaches the labels a frame later, the tests check both
// the moment of a call and the frame after it. Formatting is also tested directly through
// FormatCountDown, without a running countdown.
constexpr int kSecond = 60; // frames

class CountDownTimerV2Test : public test::WidgetTest {
protected:
    // The base class sets up first, as the texts are put into its engine. T_BLANK holds nothing
    // but spaces, for the case where a label text exists but has nothing to show.
    void SetUp() override {
        WidgetTest::SetUp();
        E().GetTexts().Set("T_ENDS", "en", "Ends in ");
        E().GetTexts().Set("T_LEFT", "en", "left");
        E().GetTexts().Set("T_BLANK", "en", "   ");
    }
    // Elements are separated by semicolons: a label's id, its layout, then optional settings such
    // as prefix=KEY. The object is kept in root, where Text looks, so a second call changes which
    // labels are read.
    Ref<CountDownTimerV2> MakeTimer(const std::string& elements) {
        root = Make(R"(<Object size="400 100"><CountDownTimerV2 uiElements=")" + elements + R"("/>
  <Object id="a"><Label/></Object><Object id="b"><Label/></Object></Object>)");
        return root->Get<CountDownTimerV2>();
    }
    std::string Text(const char* id) { return Find<Label>(root, id)->Text(); }
    Ref<Object> root;
};

TEST_F(CountDownTimerV2Test, MeasuresFirstShowsAFrameLaterAndEndsOnZero) {
    auto timer = MakeTimer("#a MS; #b TotalOnlySecond prefix=T_ENDS suffix=T_LEFT");
    int expired = 0;
    timer->SetTimer(3.0, Callback<>::Function([&] { ++expired; }), true);
    EXPECT_EQ(Text("a"), ""); // nothing inside SetTimer
    EXPECT_FALSE(timer->IsRunning());
    Frames(2); // the first measurement, then its fill
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(Text("a"), "00:03 "); // measured as the end was fixed, shown a frame later
    // The space after "in" belongs to the prefix text, while the one before "left" follows the
    // number; that is why labels without a suffix end in a space.
    EXPECT_EQ(Text("b"), "Ends in 03 left");
    std::vector<std::string> shown{Text("a")};
    // Runs for twice the length of the countdown and notes each change of text, so anything
    // written after the expiry would show up in the list as well.
    for (int i = 0; i < 6 * kSecond; ++i) {
        Frames(1);
        if (shown.back() != Text("a")) shown.push_back(Text("a"));
    }
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(shown, (std::vector<std::string>{"00:03 ", "00:02 ", "00:01 ", "00:00 "}));
}

TEST_F(CountDownTimerV2Test, AStartAtZeroExpiresOneFrameLater) {
    auto timer = MakeTimer("#a MS");
    int expired = 0;
    timer->SetTimer(0.0, Callback<>::Function([&] { ++expired; }), true);
    EXPECT_EQ(expired, 0);
    Frames(1);
    EXPECT_EQ(expired, 1);
    EXPECT_FALSE(timer->IsRunning());
}

TEST_F(CountDownTimerV2Test, StoppingShowsZerosInEveryLayoutAFrameLater) {
    auto timer = MakeTimer("#a HMS prefix=T_ENDS; #b TotalMS suffix=T_LEFT");
    int expired = 0;
    timer->SetTimer(5000.0, Callback<>::Function([&] { ++expired; }), true);
    Frames(3 * kSecond);
    std::string running = Text("a");
    // 5000 seconds are 1:23:20, or 83:20 in minutes alone. About 3 seconds later some 17 are left,
    // so only the tens digit is compared and a frame more or less does no harm.
    EXPECT_TRUE(running.starts_with("Ends in 01:23:1")) << running;
    EXPECT_TRUE(Text("b").starts_with("83:1")) << Text("b");
    timer->StopCountDown(false);
    EXPECT_FALSE(timer->IsRunning());
    EXPECT_EQ(Text("a"), running); // the zero fill waits a frame
    Frames(1);
    EXPECT_EQ(Text("a"), "Ends in 00:00:00 ");
    EXPECT_EQ(Text("b"), "00:00 left");
    // Three more seconds show that the stopped countdown neither resumes nor runs its callback.
    Frames(3 * kSecond);
    EXPECT_EQ(expired, 0);
    EXPECT_EQ(Text("a"), "Ends in 00:00:00 ");
}

TEST_F(CountDownTimerV2Test, FormatsSpansAndDatesPerLabel) {
    auto timer = MakeTimer("#a MS");
    struct Case {
        ZtTimerUIReference ref;
        double seconds;
        const char* text;
    };
    auto ref = [](DateTimeFormat f, std::string prefix = {}, std::string suffix = {}) {
        ZtTimerUIReference r;
        r.format = f;
        r.prefixLocalizeKey = std::move(prefix);
        r.suffixLocalizeKey = std::move(suffix);
        return r;
    };
    // The Total layouts keep everything in their largest unit, the others drop what a larger unit
    // would hold: 26 hours stay 26 in TotalHMS but become 02 in HMS, and 125 seconds stay 125 in
    // TotalOnlySecond but become 05 in OnlySecond.
    const Case cases[] = {
        {ref(DateTimeFormat::TotalHMS, "T_ENDS"), 26 * 3600 + 3 * 60 + 4, "Ends in 26:03:04 "},
        {ref(DateTimeFormat::HMS), 26 * 3600 + 3 * 60 + 4, "02:03:04 "},
        {ref(DateTimeFormat::DHMS), 3 * 86400 + 4 * 3600 + 5 * 60 + 6.9, "03:04:05:06 "}, // no rounding
        {ref(DateTimeFormat::TotalMS), 3600 + 2 * 60 + 3, "62:03 "},
        {ref(DateTimeFormat::TotalOnlySecond), 125, "125 "},
        {ref(DateTimeFormat::OnlySecond, "NO_SUCH_KEY", "T_BLANK"), 125, "05 "}, // missing and blank texts vanish
    };
    for (auto& c : cases)
        EXPECT_EQ(timer->FormatCountDown(c.ref, c.seconds).FormatedString, c.text) << c.text;

    // An afternoon hour tells the two clocks apart: HH gives 15, TimeOnly gives 03 with PM.
    DateTime at{2024, 3, 5, 15, 7, 0, 0, 0, false};
    ZtTimerUIReference custom = ref(DateTimeFormat::Custom);
    custom.customFormat = "HH:mm";
    EXPECT_EQ(timer->FormatCountDown(custom, at).FormatedString, "15:07 ");
    EXPECT_EQ(timer->FormatCountDown(ref(DateTimeFormat::TimeOnly), at).FormatedString, "03:07 PM ");
}

TEST_F(CountDownTimerV2Test, ShowsADateInEveryLabelAFrameLater) {
    // The custom pattern contains a space, which must be kept as part of the pattern and not read
    // as the start of another setting.
    auto timer = MakeTimer("#a DateOnly; #b Custom custom=dd MMM");
    timer->SetTimer(DateTime{2024, 3, 5, 10, 0, 0, 0, 0, false}, {}, false);
    EXPECT_EQ(Text("a"), "");
    Frames(1);
    EXPECT_EQ(Text("a"), "Mar 05,2024 ");
    EXPECT_EQ(Text("b"), "05 Mar ");
}

// "seconds" is neither the layout nor a setting, and the error comes while the object is being
// built, before any timer could start.
TEST_F(CountDownTimerV2Test, ATemplateWithAnUnknownWordFails) { EXPECT_THROW(MakeTimer("#a MS seconds"), AssetError); }

} // namespace
} // namespace hv
