// The snap pager under real drags: snapping to the next or previous page, drags across the axis, page selection and
// its speeds, dots and buttons that follow the page, the looping pager's copies and timed steps on the injected
// clock.
#include "ui/lists/ListViewPager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include "ui/lists/ViewPageHandler.h"

namespace hv {
namespace {

constexpr float kCard = 320; // width of the ui/PagerCard template, in a 400-wide pager
constexpr float kGap = 20;

class ListViewPagerTest : public test::WidgetTest {
protected:
    void MakePager(const std::string& settings, int rows, const std::string& dotTemplates = ":ui/PageDot:4") {
        root = Make(R"(<Object size="1300 700">
  <Object id="pager" anchor="center" size="400 200"><Image/><Clip/>
    <ScrollView content="#content" horizontal="true" vertical="false" inertia="false" elastic="false"/>
    <ListViewManager rows=":ui/PagerCard:3" spacing="20"/>
    <ListViewPager isSnapEnabled="true" dots="#dots" btnPrev="#prev" btnNext="#next" )" +
                    settings + R"(/>
    <Object id="content" anchor="vfill-left" pivot="0 0.5" size="0 0"/>
  </Object>
  <Object id="prev" anchor="left" size="60 60"><Image/><Button/></Object>
  <Object id="next" anchor="right" size="60 60"><Image/><Button/></Object>
  <Object id="dots" anchor="bottom" pivot="0.5 0" size="120 24"><Image/><Clip/>
    <ScrollView content="#dotContent" horizontal="true" vertical="false" inertia="false" elastic="false"/>
    <ListViewManager rows=")" +
                    dotTemplates +
                    R"(" spacing="6"/>
    <Object id="dotContent" anchor="vfill-left" pivot="0 0.5" size="0 0"/>
  </Object>
</Object>)");
        auto view = root->Find("pager");
        pager = view->Get<ListViewPager>();
        list = view->Get<ListViewManager>();
        content = view->Find("content");
        auto data = std::make_shared<ListItems>();
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<CaptionRow>();
            row->label = std::to_string(i);
            data->push_back(row);
        }
        list->SetList(data);
        Frames(3); // laid out, then the dots are built
    }
    float Offset() const { return -content->Place().position.x; }
    void Swipe(float dx, float dy = 0) { Drag(Centre(root->Find("pager")), {dx, dy}, 4); }
    void Settle() { Frames(120); }
    std::vector<bool> Lit() const {
        std::vector<bool> out;
        for (auto& d : pager->Dots())
            out.push_back(d->IsSelected());
        return out;
    }

    Ref<Object> root, content;
    Ref<ListViewPager> pager;
    Ref<ListViewManager> list;
};

TEST_F(ListViewPagerTest, DragsSnapToTheNextOrPreviousPageAndStopAtTheEnds) {
    MakePager(R"(numberOfItemsToSnap="3")", 10);
    EXPECT_EQ(pager->MaxSnapIndex(), 3); // four pages
    ASSERT_EQ(pager->Dots().size(), 4u);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false}));
    auto prev = root->Find("prev")->Get<Button>(), next = root->Find("next")->Get<Button>();
    EXPECT_FALSE(prev->interactable);
    EXPECT_TRUE(next->interactable);

    Swipe(-60); // a short drag to the left is enough
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_TRUE(pager->IsSnapped());
    EXPECT_NEAR(Offset(), list->SnapMargin(1, 3), 1);
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false, false}));
    EXPECT_TRUE(prev->interactable);

    Swipe(0, 80); // mainly across the axis: no page change
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);

    for (int i = 0; i < 4; ++i) {
        Swipe(-60);
        Settle();
    }
    EXPECT_EQ(pager->CurrentPage(), 3); // Next on the last page stays there
    EXPECT_NEAR(Offset(), list->ScrollEndPosition(), 1);
    EXPECT_FALSE(next->interactable);

    Swipe(60);
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 2);
    EXPECT_NEAR(Offset(), list->SnapMargin(2, 3), 1);
}

TEST_F(ListViewPagerTest, SelectingAPageJumpsAtTheSpeedOfItsDistance) {
    MakePager("", 12);
    pager->OnPageSelected(0); // the current page: nothing
    EXPECT_FALSE(list->QuickScroll());
    pager->OnPageSelected(5);
    EXPECT_FLOAT_EQ(pager->CurrentSnapSpeed(), 8);
    EXPECT_TRUE(list->QuickScroll()); // the rows around the target are laid out at once
    Settle();
    EXPECT_NEAR(Offset(), 5 * (kCard + kGap), 1);
    EXPECT_FALSE(list->QuickScroll());
    // Every view shows the row of its place after the trip.
    for (size_t k = 0; k < list->Views().size(); ++k)
        EXPECT_EQ(list->Views()[k].rectTx->Get<ListItemHandler>()->Row()->label,
                  std::to_string(list->RecycledItemCount() + static_cast<int>(k)));
    pager->OnPageSelected(12); // beyond the last page: the last page, six away
    EXPECT_EQ(pager->SnapIndex(), 11);
    EXPECT_FLOAT_EQ(pager->CurrentSnapSpeed(), 8);
    pager->OnPageSelected(4);
    EXPECT_FLOAT_EQ(pager->CurrentSnapSpeed(), 12);
    Settle();
    EXPECT_NEAR(Offset(), 4 * (kCard + kGap), 1);
}

TEST_F(ListViewPagerTest, AFillAfterClearPagerLightsOnlyTheFirstDot) {
    MakePager(R"(numberOfItemsToSnap="3")", 10);
    pager->OnPageSelected(2);
    Settle();
    EXPECT_EQ(Lit(), (std::vector<bool>{false, false, true, false}));
    // A screen fills its pager again: the dots come back from the dot list's pool, the page from the start.
    pager->ClearPager();
    auto data = std::make_shared<ListItems>();
    for (int i = 0; i < 10; ++i)
        data->push_back(std::make_shared<CaptionRow>());
    list->SetList(data);
    Frames(3);
    Settle();
    ASSERT_EQ(pager->Dots().size(), 4u);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_EQ(Lit(), (std::vector<bool>{true, false, false, false}));
}

TEST_F(ListViewPagerTest, ADotListThatCannotShowDotsLeavesThePagerWorking) {
    MakePager(R"(numberOfItemsToSnap="3")", 10, ""); // the dot list has no template
    EXPECT_TRUE(pager->Dots().empty());
    auto prev = root->Find("prev")->Get<Button>(), next = root->Find("next")->Get<Button>();
    EXPECT_FALSE(prev->interactable); // the first page is set up all the same
    EXPECT_TRUE(next->interactable);
    Swipe(-60);
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 1);
    EXPECT_TRUE(prev->interactable);
}

TEST_F(ListViewPagerTest, ALoopingPagerWrapsThroughTheCopiesOfItsEndRows) {
    MakePager(R"(enableAutoSnap="true" autoNavigationType="SlideToNext" autoSnapDuration="2")", 4);
    EXPECT_EQ(list->TotalItems(), 6); // a copy of the last row first, of the first row last
    EXPECT_EQ(pager->MaxSnapIndex(), 5);
    EXPECT_EQ(pager->Dots().size(), 4u);
    EXPECT_EQ(pager->CurrentPage(), 0);
    EXPECT_NEAR(Offset(), kCard + kGap, 1); // on the first real row
    std::vector<int> pages;
    for (int i = 0; i < 5; ++i) {
        Frames(60 * 2 + 10); // one timed step
        pages.push_back(pager->CurrentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 0, 1}));
    EXPECT_EQ(pager->SnapIndex(), 2);
    EXPECT_NEAR(Offset(), 2 * (kCard + kGap), 1);
}

TEST_F(ListViewPagerTest, TimedSwapsJumpAndASinglePageHasNoDots) {
    MakePager(R"(enableAutoSnap="true" autoNavigationType="SwapToNext" autoSnapDuration="1")", 3);
    std::vector<int> pages;
    for (int i = 0; i < 4; ++i) {
        Frames(61);
        pages.push_back(pager->CurrentPage());
        EXPECT_NEAR(Offset(), std::min(list->SnapMargin(pager->SnapIndex(), 1), list->ScrollEndPosition()), 1);
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1})); // from the last page straight back to the first
    EXPECT_EQ(Lit(), (std::vector<bool>{false, true, false}));

    DestroyNow(root);
    MakePager("", 1);
    EXPECT_TRUE(pager->Dots().empty());
    Swipe(-60);
    Settle();
    EXPECT_EQ(pager->CurrentPage(), 0);
}

} // namespace
} // namespace hv
