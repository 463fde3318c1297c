// Click trackers: info pairs, identities, and their place at the front of the button's click list.
#include "media/analytics/ClickTracker.h"
#include "app/core/AppNeighbours.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "media/MediaPlatform.h"
#include "support/EngineFixture.h"

namespace hv::test {
namespace {

class ClickTrackerTest : public EngineTest {};

// Values given without a key are numbered in turn, and the empty one uses up no number: "A" gets
// k1 and "B" gets k2.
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
    // This listener is added before the tracker exists. It finds a last click only if the
    // tracker's own listener ran earlier in the same Invoke, which proves that the tracker went to
    // the front of the list and not to its end.
    button->onClick.Add(Callback<>::Function([&] {
        auto tracker = button->Owner()->Get<ClickTracker>();
        order.push_back(tracker && tracker->LastClick() ? "after tracker" : "before tracker");
    }));
    auto tracker = button->Owner()->Add<ClickTracker>();
    tracker->SetButtonId(5, "Play", button, std::nullopt);
    // A second identity for the same button is dropped, so one item stays and the click reports
    // "Play".
    tracker->SetButtonId(5, "Other", button, std::nullopt);
    EXPECT_EQ(tracker->Items().size(), 1u);
    tracker->SetButtonInfo("game", "lucky7");
    button->onClick.Invoke();
    EXPECT_EQ(order, std::vector<std::string>{"after tracker"});
    ASSERT_TRUE(tracker->LastClick());
    EXPECT_EQ(tracker->LastClick()->first.ButtonName, "Play");
}

TEST_F(ClickTrackerTest, AnOpeningPopupTagsEveryTrackerBelowItOnceAndSkipsAnEmptyVariant) {
    MediaPlatform::WireNeighbours();
    auto popup = W().Create("Popup");
    auto play = W().Create("play", popup)->Add<Button>();
    auto hidden = W().Create("later", popup);
    auto later = hidden->Add<Button>();
    hidden->SetActive(false);
    ClickTracker::SetButtonInfo(play, "popId", "3"); // set before the pop-up opened: kept
    hidden->Add<ClickTracker>();                     // a tracker under a part of the pop-up that is not shown yet
    // The hook is empty until WireNeighbours fills it, and it is shared by the process, so the
    // test resets it at the end.
    auto& tag = AppNeighbours::Get().tagPopupClicks;
    ASSERT_TRUE(tag);
    tag(*popup, "7", "");
    // The first call brings id 7 and no variant, the second id 8 and variant B. The id is taken
    // already, but the variant is still free, because an empty one is not stored; had it been, B
    // would have been refused. So the untagged button ends with 7 and B, and the one tagged
    // beforehand with 3 and B.
    tag(*popup, "8", "B");
    EXPECT_EQ(play->Owner()->Get<ClickTracker>()->Info(),
              (std::map<std::string, std::string>{{"popId", "3"}, {"popVar", "B"}}));
    EXPECT_EQ(later->Owner()->Get<ClickTracker>()->Info(),
              (std::map<std::string, std::string>{{"popId", "7"}, {"popVar", "B"}}));
    AppNeighbours::Reset();
}

} // namespace
} // namespace hv::test
