// The toolkit's gallery page loads from its assets alone and its pieces run: the list shows its first rows from a
// fixed pool, the countdown ticks, the numbers reach their values and chips and coin bursts keep flying
// without piling up.
#include "engine/Scenes.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {
namespace {

class GalleryTest : public test::WidgetTest {};

TEST_F(GalleryTest, TheToolkitPageRuns) {
    E().GetScenes().Load("Gallery_Toolkit");
    Frames(2);
    auto root = W().FindAnywhere("GalleryToolkit");
    ASSERT_TRUE(root);
    auto list = root->FindDeep("List")->Get<ListViewManager>();
    EXPECT_EQ(list->TotalItems(), 10000);
    ASSERT_FALSE(list->Views().empty());
    EXPECT_EQ(list->Views().front().rectTx->Get<ListItemHandler>()->Row()->label, "Row 1 of 10000");
    size_t coins = 0; // the coin bursts really draw coins
    for (int i = 0; i < 60 * 12; ++i) {
        Frames(1);
        std::vector<Ref<ParticleSystem>> bursts;
        root->FindDeep("flights")->GetAllInChildren(bursts);
        for (auto& b : bursts)
            coins = std::max(coins, b->ParticleCount());
    }
    EXPECT_GT(coins, 10u);
    auto timer = root->FindDeep("countdown")->Get<CountDownTimer>();
    EXPECT_TRUE(timer->IsRunning());
    EXPECT_EQ(root->FindDeep("rollUp")->Get<Label>()->Text(), "1,234,567");
    EXPECT_EQ(root->FindDeep("balance")->Get<Label>()->Text(), "250,000");
    EXPECT_LE(root->FindDeep("flights")->ChildCount(), 2u); // splashes remove themselves
}

} // namespace
} // namespace hv
