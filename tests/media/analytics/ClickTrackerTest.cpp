// Click trackers: info pairs, identities, and their place at the front of the button's click list.
#include "media/analytics/ClickTracker.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

class ClickTrackerTest : public EngineTest {};

TEST_F(ClickTrackerTest, InfoPairsKeepTheirFirstValueAndDefaultKeysCount) {
    auto button = W().Create("play")->Add<Button>();
    ClickTracker::SetButtonInfo(button, "");
    ClickTracker::SetButtonInfo(button, "A");
    ClickTracker::SetButtonInfo(button, "B");
    ClickTracker::SetButtonInfo(button, "popId", "12");
    ClickTracker::SetButtonInfo(button, "popId", "13");
    auto tracker = button->Owner()->Get<ClickTracker>();
    ASSERT_TRUE(tracker);
    EXPECT_EQ(tracker->Info(), (std::map<std::string, std::string>{{"k1", "A"}, {"k2", "B"}, {"popId", "12"}}));
}

TEST_F(ClickTrackerTest, AClickLogsTheIdentityAndRunsFirst) {
    auto button = W().Create("play")->Add<Button>();
    std::vector<std::string> order;
    button->onClick.Add(Callback<>::Function([&] {
        auto tracker = button->Owner()->Get<ClickTracker>();
        order.push_back(tracker && tracker->LastClick() ? "after tracker" : "before tracker");
    }));
    auto tracker = button->Owner()->Add<ClickTracker>();
    tracker->SetButtonId(5, "Play", button, std::nullopt);
    tracker->SetButtonId(5, "Other", button, std::nullopt);
    EXPECT_EQ(tracker->Items().size(), 1u);
    tracker->SetButtonInfo("game", "lucky7");
    button->onClick.Invoke();
    EXPECT_EQ(order, std::vector<std::string>{"after tracker"});
    ASSERT_TRUE(tracker->LastClick());
    EXPECT_EQ(tracker->LastClick()->first.ButtonName, "Play");
}

} // namespace
} // namespace hv::test
