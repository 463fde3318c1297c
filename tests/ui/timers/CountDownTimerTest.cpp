// Both kinds of countdown: listeners that start their own timer again from inside the expiry call (on a start at
// zero and on a countdown that runs out) stay intact while they run, and lengths beyond any clock still count.
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/timers/CountDownTimerV2.h"
#include <limits>

namespace hv {
namespace {

constexpr int kSecond = 60; // frames

class CountDownTimerTest : public test::WidgetTest {};

TEST_F(CountDownTimerTest, AListenerThatRestartsItsTimerKeepsItsOwnState) {
    struct Case {
        const char* component;
        double seconds;
    };
    const Case cases[] = {
        {R"(<CountDownTimer label="." format="MS"/>)", 0.0},
        {R"(<CountDownTimer label="." format="MS"/>)", 2.0},
        {R"(<CountDownTimerV2 uiElements=". MS"/>)", 0.0},
        {R"(<CountDownTimerV2 uiElements=". MS"/>)", 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.component) + " " + std::to_string(c.seconds));
        auto root = Make(std::string(R"(<Object size="400 100"><Label/>)") + c.component + "</Object>");
        Ref<CountDownTimer> timer = root->GetInChildren<CountDownTimer>();
        ASSERT_TRUE(timer);
        int second = 0;
        std::string seen;
        // Held by the listener itself, on the heap: gone if the listener is destroyed while it runs.
        std::string tag(64, 'x');
        auto first = Callback<>::Function([timer, tag, &seen, &second] {
            timer->SetTimer(1.0, Callback<>::Function([&second] { ++second; }), true);
            seen = tag;
        });
        timer->SetTimer(c.seconds, first, true);
        Frames(8 * kSecond); // the first runs out, then the one it started
        EXPECT_EQ(seen, tag);
        EXPECT_EQ(second, 1);
        EXPECT_FALSE(timer->IsRunning());
        Destroy(root);
        Frames(1);
    }
}

TEST_F(CountDownTimerTest, LengthsBeyondAnyClockRunAndStopCleanly) {
    const char* components[] = {R"(<CountDownTimer label="." format="DHMS"/>)",
                                R"(<CountDownTimerV2 uiElements=". TotalOnlySecond"/>)"};
    const double lengths[] = {std::numeric_limits<double>::infinity(), 1e300, 9.3e15};
    for (const char* component : components)
        for (double seconds : lengths) {
            SCOPED_TRACE(std::string(component) + " " + std::to_string(seconds));
            auto root = Make(std::string(R"(<Object size="400 100"><Label/>)") + component + "</Object>");
            Ref<CountDownTimer> timer = root->GetInChildren<CountDownTimer>();
            int expired = 0;
            timer->SetTimer(seconds, Callback<>::Function([&expired] { ++expired; }), true);
            Frames(2 * kSecond);
            EXPECT_TRUE(timer->IsRunning());
            EXPECT_GT(timer->GetCurrentCountDownInSeconds(), 1e9);
            EXPECT_FALSE(root->Get<Label>()->Text().empty());
            timer->StopCountDown(true);
            Frames(1);
            EXPECT_EQ(expired, 0);
            Destroy(root);
            Frames(1);
        }
    // Moments at the very ends of the range: one long past expires, the other counts.
    for (const char* component : components) {
        SCOPED_TRACE(component);
        auto root = Make(std::string(R"(<Object size="400 100"><Label/>)") + component + "</Object>");
        Ref<CountDownTimer> timer = root->GetInChildren<CountDownTimer>();
        int expired = 0;
        timer->SetTimer(std::numeric_limits<int64_t>::min(), Callback<>::Function([&expired] { ++expired; }), true);
        Frames(1);
        EXPECT_EQ(expired, 1);
        timer->SetTimer(std::numeric_limits<int64_t>::max(), {}, true);
        Frames(2 * kSecond);
        EXPECT_TRUE(timer->IsRunning());
        Destroy(root);
        Frames(1);
    }
}

} // namespace
} // namespace hv
