// The countdowns' gallery page loads from its assets alone: the multi-label countdown fills all three labels, the
// short one ticks down and starts again after it runs out, the stopped one shows zeros and the date its zone.
#include "engine/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/timers/CountDownTimerSound.h"

namespace hv {
namespace {

constexpr int kSecond = 60; // frames

class TimersGalleryTest : public test::WidgetTest {};

TEST_F(TimersGalleryTest, ThePageCountsTicksAndStartsAgain) {
    E().GetScenes().Load("Gallery_Timers");
    Frames(3);
    auto root = W().FindAnywhere("GalleryTimers");
    ASSERT_TRUE(root);
    auto text = [&](const char* id) { return root->FindDeep(id)->Get<Label>()->Text(); };
    EXPECT_EQ(text("big"), "26:03:04 ");
    EXPECT_EQ(text("dhms"), "Ends in 01:02:03:04 ");
    EXPECT_EQ(text("minutes"), "1563:04 left");
    EXPECT_EQ(text("hms"), "00:00:00 ");
    EXPECT_TRUE(text("clock").ends_with("UTC") || text("clock").size() > 6) << text("clock");

    auto timer = root->FindDeep("badge")->GetInChildren<CountDownTimer>();
    auto sound = root->FindDeep("badge")->GetInChildren<CountDownTimerSound>();
    Frames(15 * kSecond); // runs out after about 12 s, starts again 2 s later
    EXPECT_GT(sound->TicksPlayed(), 8);
    EXPECT_TRUE(sound->CompletionPlayed());
    EXPECT_TRUE(timer->IsRunning()); // started again
    EXPECT_EQ(text("big").substr(0, 5), "26:02");
}

} // namespace
} // namespace hv
