// The gallery pages of the lists load from their assets alone and work under real input: the paged list fetches
// its pages as it scrolls, the pager snaps, the picker picks and the strip turns.
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/FlexibleGridViewManager.h"
#include "ui/lists/GridViewManager.h"
#include "ui/lists/ListViewManager.h"
#include "ui/lists/ListViewPager.h"
#include "ui/lists/SwipeItemHandler.h"
#include "ui/lists/SwipeViewHandler.h"
#include "ui/lists/UIEndlessScrollView.h"

namespace hv {
namespace {

// Loads a gallery scene by name, lets a few frames pass so that it lays itself out, then finds
// widgets by name under the scene's root and drives them with wheel, drag and tap. Input goes
// through the widgets' places on screen, so a page that is laid out wrongly fails here as well.
// After a move the tests run frames until the motion has settled, and then read the result.
class ListsGalleryTest : public test::WidgetTest {};

TEST_F(ListsGalleryTest, TheListsPageFetchesItsPagesAsItScrolls) {
    E().GetScenes().Load("Gallery_Lists");
    Frames(3);
    auto root = W().FindAnywhere("GalleryLists");
    ASSERT_TRUE(root);
    auto paged = root->FindDeep("PagedList")->Get<ListViewManager>();
    EXPECT_EQ(paged->TotalItems(), 500);
    // Sixty turns carry the view towards the end of the first 500 items; the total grows only if
    // scrolling asked for a further page.
    for (int i = 0; i < 60; ++i)
        Wheel(Centre(root->FindDeep("PagedList")), -30);
    EXPECT_GT(paged->TotalItems(), 500);
    EXPECT_EQ(root->FindDeep("Grid")->Get<GridViewManager>()->TotalItems(), 10000);
    EXPECT_GT(root->FindDeep("FlexibleGrid")->Get<FlexibleGridViewManager>()->TotalLines(), 3);
}

TEST_F(ListsGalleryTest, ThePagersPageSnapsPicksAndTurns) {
    E().GetScenes().Load("Gallery_Pagers");
    Frames(5);
    auto root = W().FindAnywhere("GalleryPagers");
    ASSERT_TRUE(root);
    auto pagerView = root->FindDeep("Pager");
    auto pager = pagerView->Get<ListViewPager>();
    EXPECT_EQ(pager->Dots().size(), 8u);
    Drag(Centre(pagerView), {-80, 0}, 4);
    Frames(90);
    EXPECT_EQ(pager->CurrentPage(), 1);
    // The button counts on from the page the drag reached, 1 to 2, so both ways of moving share
    // one page number.
    Tap(root->FindDeep("Next"));
    Frames(90);
    EXPECT_EQ(pager->CurrentPage(), 2);

    Frames(60);
    auto picker = root->FindDeep("Picker")->Get<SwipeViewHandler>();
    ASSERT_TRUE(picker->SelectedItem());
    EXPECT_EQ(picker->SelectedItem()->name, "500");
    Tap(root->FindDeep("BetNext"));
    Frames(90);
    EXPECT_EQ(picker->SelectedItem()->name, "1000");
    EXPECT_EQ(root->FindDeep("Picked")->Get<Label>()->Text(), "1000");

    auto strip = root->FindDeep("Strip");
    Drag(Centre(strip), {-300, 0}, 6);
    Frames(90);
    // The page name stays empty until a page has been centred, so any name at all shows that the
    // strip settled on one.
    EXPECT_FALSE(strip->Get<UIEndlessScrollView>()->PageID().empty());
}

TEST_F(ListsGalleryTest, TheGridsPageFitsItsGridsToEitherScreen) {
    for (Vec2i size : {Vec2i{1334, 750}, Vec2i{750, 1334}}) {
        // The size is set before the load, so the page is laid out for this screen from its first
        // frame.
        E().GetUi().SetScreenPixels(size);
        E().GetScenes().Load("Gallery_Grids");
        Frames(3);
        auto root = W().FindAnywhere("GalleryGrids");
        ASSERT_TRUE(root);
        for (const char* name : {"CentredGrid", "SpreadGrid"}) {
            auto view = root->FindDeep(name);
            auto& line = view->Get<GridViewManager>()->Lines().front();
            // Stops the test here if the line is shorter, as line[2] is read below.
            ASSERT_EQ(line.size(), 3u);
            float left = line[0].rectTx->Place().position.x;
            float right = view->LocalRect().w - (line[2].rectTx->Place().position.x + 120);
            EXPECT_NEAR(left, right, 1) << name << " at " << size.x; // the same margin on both sides
            // The gap between two cells is the distance of their left edges less the cell width of
            // 120; both gaps in the line must agree.
            EXPECT_NEAR(line[1].rectTx->Place().position.x - left - 120,
                        line[2].rectTx->Place().position.x - line[1].rectTx->Place().position.x - 120, 0.01f);
        }
        float spreadGap = root->FindDeep("SpreadGrid")->Get<GridViewManager>()->_SpacingX;
        EXPECT_GT(spreadGap, 16) << size.x; // wider than its template's gap
    }
}

} // namespace
} // namespace hv
