// The recycling list under real wheel steps and drags: its window, rows bound to the right places all the way to the
// end of a paged list of ten thousand rows and back, a fixed number of row objects, and the owner's mishaps (empty
// lists, failed pages, rows removed while scrolling, the list destroyed by its own callback).
#include "ui/lists/ListViewManager.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListRowsFixture.h"

namespace hv {
namespace {

// Drives a recycling list with wheel steps, drags and taps, and checks which row each view shows
// and where it sits. MakeList builds the view from markup, a test hands rows over through SetList,
// and a frame has to run before the layout can be examined. From then on view k is expected to
// show row RecycledItemCount() + k, the rule behind ExpectRightRows. Paging runs the other way:
// the list calls listViewEndCallback with a page number, and the test answers, fails or ignores
// the request.
constexpr float kRow = 96; // height of the ui/ListRow template
// Repeats the spacing written into the markup below, as kView repeats the height of the view;
// change them together or the expected places are wrong.
constexpr float kSpacing = 10;
constexpr float kView = 350;

class ListViewManagerTest : public test::WidgetTest {
protected:
    // Builds a new tree and points the fixture's members at it. The extra text goes unescaped into
    // the ListViewManager tag, so it has to be complete attributes. Inertia and elasticity are
    // off, so that the scroll position follows from the input alone.
    void MakeList(bool recycle = true, const std::string& templates = ":ui/ListRow:4", const std::string& extra = "") {
        root = Make(R"(<Object id="view" size="400 350"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <ListViewManager rows=")" +
                    templates + R"(" spacing="10" isRecycleViewEnabled=")" + std::string(recycle ? "true" : "false") +
                    "\" " + extra + R"(/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)");
        list = root->Get<ListViewManager>();
        scroll = root->Get<ScrollView>();
        content = root->Find("content");
    }
    static ListItemsPtr Rows(int from, int count) { return test::LabelledRows(from, count, "Row "); }
    // The content hangs from the top of the view, so this is 0 at the start and grows as the list
    // moves towards its end.
    float Scrolled() const { return content->Place().position.y; }

    /// Every view shows the row of its place, sits where that row starts, and together they cover the view.
    void ExpectRightRows() {
        auto& views = list->Views();
        ASSERT_FALSE(views.empty());
        auto& rows = *list->ListViewData();
        for (size_t k = 0; k < views.size(); ++k) {
            // Views hold only the rows in the window: with 3 rows recycled, view 0 shows row 3 and
            // view 1 row 4.
            int r = list->RecycledItemCount() + static_cast<int>(k);
            ASSERT_LT(r, list->TotalItems());
            // The cast is unchecked, so this helper is only for lists whose rows are CaptionRow
            // objects.
            auto want = std::static_pointer_cast<CaptionRow>(rows[static_cast<size_t>(r)])->label;
            ASSERT_EQ(test::ShownLabel(views[k]), want) << "view " << k << " at scroll " << Scrolled();
            ASSERT_FLOAT_EQ(views[k].rectTx->Place().position.y, -list->FindItemPos(r));
            ASSERT_TRUE(views[k].rectTx->ActiveSelf());
        }
        // Places inside the content run downwards as negative numbers, so the sign is turned to
        // compare them with the scroll position. Adding kRow to the last start makes the check
        // valid only for rows 96 high.
        float top = -views.front().rectTx->Place().position.y;
        float bottom = -views.back().rectTx->Place().position.y + kRow;
        float s = Scrolled();
        EXPECT_LE(top, s + 0.5f) << "a gap above the first view";
        // Near the end, or with few rows, the views need only reach the end of the content: three
        // rows end at 3 x 96 + 2 x 10 = 308, short of the 350 view.
        float end = std::min(s + kView, content->Place().size.y);
        EXPECT_GE(bottom, end - 0.5f) << "a gap below the last view";
    }
    // Taken once after the first layout and again after scrolling or removing rows; an equal count
    // shows that objects were reused and not added.
    int RowObjects() const {
        std::vector<Ref<ListItemHandler>> all;
        root->GetAllInChildren(all, true);
        return static_cast<int>(all.size());
    }

    // Replaced by MakeList. The horizontal test builds its own tree and sets only root and list,
    // so Scrolled() and ExpectRightRows() can't be used there.
    Ref<Object> root, content;
    Ref<ListViewManager> list;
    Ref<ScrollView> scroll;
};

TEST_F(ListViewManagerTest, TheWindowCoversTheViewPlusTwoRows) {
    MakeList();
    list->SetList(Rows(0, 20));
    EXPECT_EQ(list->TotalItems(), 0); // laid out at the end of the frame
    Frames(1);
    // Window 96 x (ceil(350 / 96) + 2) = 576; running totals 96, 202, 308, 414, 520, 626.
    EXPECT_EQ(list->Views().size(), 6u);
    // Spacing lies between rows only, with none after the last: 20 x 96 + 19 x 10 = 2110.
    EXPECT_FLOAT_EQ(content->Place().size.y, 20 * kRow + 19 * kSpacing);
    ExpectRightRows();

    // Three rows are 308 high and fit in the view, so the wheel step below must not recycle a row.
    list->SetList(Rows(0, 3));
    Frames(1);
    EXPECT_EQ(list->Views().size(), 3u);
    Wheel(Centre(root), -3);
    EXPECT_EQ(list->RecycledItemCount(), 0);

    MakeList(false); // plain: a view a row
    list->SetList(Rows(0, 20));
    Frames(1);
    EXPECT_EQ(list->Views().size(), 20u);
    EXPECT_TRUE(list->GetItemAt(19));
}

TEST_F(ListViewManagerTest, ContentPositionsAreMadeWholeHalvesToEven) {
    MakeList();
    list->SetList(Rows(0, 20));
    Frames(1);
    // The two halves tell the rounding rule apart: rounding halves up would turn 12.5 into 13, and
    // cutting the fraction off would turn 13.5 into 13.
    for (auto [at, whole] : {std::pair{12.5f, 12.f}, {13.5f, 14.f}, {200.25f, 200.f}, {201.75f, 202.f}}) {
        content->SetPosition({content->Place().position.x, at});
        Frames(1); // the scroll view reports the move
        EXPECT_FLOAT_EQ(Scrolled(), whole) << at;
    }
}

TEST_F(ListViewManagerTest, RowsWithoutATypeTakeTheRoomOfTheFirstTemplate) {
    MakeList(true, "card:ui/ListRow:4");
    auto rows = Rows(0, 30);
    for (size_t i = 0; i < rows->size(); i += 3)
        (*rows)[i]->lType = "card"; // typed and untyped rows side by side, all drawn by the one template
    list->SetList(rows);
    Frames(1);
    EXPECT_FLOAT_EQ(content->Place().size.y, 30 * kRow + 29 * kSpacing);
    // Works out places from the row height and spacing instead of asking FindItemPos, so a wrong
    // size for either kind of row shows up: row 10 must start at -1060.
    auto expectPlaces = [&] {
        for (size_t k = 0; k < list->Views().size(); ++k) {
            int r = list->RecycledItemCount() + static_cast<int>(k);
            auto& view = list->Views()[k];
            ASSERT_EQ(test::ShownLabel(view), "Row " + std::to_string(r));
            ASSERT_FLOAT_EQ(view.rectTx->Place().position.y, -static_cast<float>(r) * (kRow + kSpacing));
        }
    };
    // Stops within one unit of the furthest scroll position, 3170 - 350 = 2820. The count of 40
    // ends the loop should the list stop moving.
    for (int i = 0; i < 40 && Scrolled() < content->Place().size.y - kView - 1; ++i) {
        Wheel(Centre(root), -3);
        expectPlaces();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(test::ShownLabel(list->Views().back()), "Row 29");
    for (int i = 0; i < 40 && Scrolled() > 0; ++i) {
        Wheel(Centre(root), 3);
        expectPlaces();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(list->RecycledItemCount(), 0);
}

TEST_F(ListViewManagerTest, RowsAsLargeAsTheViewAreSizedAndStackedByThatSize) {
    MakeList(true, ":ui/ListRow:4", R"(useScrollWidthForAllTheItems="true")");
    list->SetList(Rows(0, 12));
    Frames(1);
    // Rows take the height of the view here, so they start 360 apart and row 4 sits at -1440.
    // ExpectRightRows would add 96 for the last row, which is why the loop below makes its own
    // checks.
    constexpr float kStep = kView + kSpacing;
    EXPECT_FLOAT_EQ(content->Place().size.y, 12 * kView + 11 * kSpacing);
    ASSERT_GE(list->Views().size(), 2u);
    EXPECT_LE(list->Views().size(), 3u);
    for (int step = 0; step < 60 && Scrolled() < content->Place().size.y - kView - 1; ++step) {
        Wheel(Centre(root), -2);
        for (size_t k = 0; k < list->Views().size(); ++k) {
            int r = list->RecycledItemCount() + static_cast<int>(k);
            auto& view = list->Views()[k];
            ASSERT_FLOAT_EQ(view.rectTx->Place().size.y, kView);
            ASSERT_FLOAT_EQ(view.rectTx->Place().position.y, -static_cast<float>(r) * kStep);
            ASSERT_EQ(test::ShownLabel(view), "Row " + std::to_string(r));
        }
    }
    EXPECT_EQ(test::ShownLabel(list->Views().back()), "Row 11");
}

TEST_F(ListViewManagerTest, AHorizontalListFitsItsRowsOrItsViewAsItsSettingsSay) {
    struct Case {
        const char* settings;
        int rows;
        float rowWidth;   // of every view
        float viewWidth;  // of the list's own view afterwards, which keeps its centre
        float firstStart; // where the first row starts
    };
    // Cards are 320 wide unless fitted to the parent. In the last case the first one starts at
    // (400 - 320) / 2 = 40, which leaves equal room on both sides.
    const Case cases[] = {
        {R"(fitChildsToParent="true" isRecycleViewEnabled="false")", 4, 92.5f, 400, 0},     // (400 - 3 x 10) / 4
        {R"(centerContent="true")", 1, 320, 320, 0},                                        // narrowed on both sides
        {R"(fitSizeToChild="true" maxScrollViewSize="700")", 3, 320, 700, 0},               // 980 wide: held at 700
        {R"(fitSizeToChild="true" minScrollViewSize="500")", 1, 320, 500, 0},               // 320 wide: raised to 500
        {R"(defaultWidth="300" autoPaddingLeftSingleItemForView="true")", 3, 320, 400, 40}, // room for one: centred
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.settings);
        root = Make(R"(<Object id="holder" size="400 200">
  <Object id="view" anchor="fill"><Image/><Clip/>
    <ScrollView content="#content" horizontal="true" vertical="false" inertia="false" elastic="false"/>
    <ListViewManager rows=":ui/PagerCard:4" spacing="10" )" +
                    std::string(c.settings) + R"(/>
    <Object id="content" anchor="vfill-left" pivot="0 0.5" size="0 0"/>
  </Object>
</Object>)");
        auto view = root->Find("view");
        list = view->Get<ListViewManager>();
        list->SetList(Rows(0, c.rows));
        Frames(2);
        ASSERT_FALSE(list->Views().empty());
        EXPECT_FLOAT_EQ(list->Views().front().rectTx->Place().position.x, c.firstStart);
        for (auto& v : list->Views())
            EXPECT_FLOAT_EQ(v.rectTx->Place().size.x, c.rowWidth);
        EXPECT_NEAR(view->LocalRect().w, c.viewWidth, 0.01f);
        // A new width has to be shared evenly between both sides: a view of 700 in the holder of
        // 400 sticks out by 150 at either end.
        EXPECT_NEAR(view->CanvasCenter().x, root->CanvasCenter().x, 0.01f);
        DestroyNow(root);
    }
}

TEST_F(ListViewManagerTest, TenThousandPagedRowsScrollToTheEndAndBackOnAFixedSetOfObjects) {
    constexpr int kPage = 1000, kPages = 10;
    MakeList();
    auto page = std::make_shared<Page>();
    page->TotalPage = kPages;
    page->CurrentPage = 1;
    page->NextPage = 2;
    std::vector<int> asked;
    // Answers at once, from inside the list's own call. Page numbers start at 1, so page 2 brings
    // rows 1000 to 1999. The answer for page 10 has CurrentPage equal to TotalPage, which ends the
    // paging although NextPage says 11.
    list->listViewEndCallback = Callback<int>::Function([&](int next) {
        asked.push_back(next);
        auto more = std::make_shared<Page>(*page);
        more->CurrentPage = next;
        more->NextPage = next + 1;
        list->AppendToList(*Rows((next - 1) * kPage, kPage), more);
    });
    list->SetList(Rows(0, kPage), page);
    Frames(1);
    int objects = RowObjects();

    // Down to the end: wheel steps of several rows, then drags, checking every place on the way.
    for (int guard = 0; guard < 5000 && Scrolled() < content->Place().size.y - kView - 1; ++guard) {
        if (guard % 20 == 0)
            Drag(Centre(root), {0, 300}, 3);
        else
            Wheel(Centre(root), -19);
        ExpectRightRows();
        // A failed ASSERT inside ExpectRightRows leaves only that helper; without this check the
        // loop would go on and repeat the failure thousands of times.
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(list->TotalItems(), kPage * kPages);
    // Page 1 came with SetList, so nine requests remain, each made once and in order.
    EXPECT_EQ(asked, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(test::ShownLabel(list->Views().back()), "Row 9999");
    EXPECT_EQ(RowObjects(), objects);
    Wheel(Centre(root), -10); // at the end nothing more is asked
    EXPECT_EQ(asked.size(), 9u);

    for (int guard = 0; guard < 5000 && Scrolled() > 0; ++guard) {
        // Drags and wheel steps have opposite signs: a positive drag and a negative wheel step
        // both move towards the end, and here both are reversed.
        if (guard % 20 == 0)
            Drag(Centre(root), {0, -300}, 3);
        else
            Wheel(Centre(root), 23);
        ExpectRightRows();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(list->RecycledItemCount(), 0);
    EXPECT_EQ(test::ShownLabel(list->Views().front()), "Row 0");
    EXPECT_EQ(RowObjects(), objects);
}

TEST_F(ListViewManagerTest, EmptyListsAndFailedOrEmptyPagesAreHarmless) {
    MakeList();
    list->SetList(nullptr);
    list->SetList(std::make_shared<ListItems>());
    Frames(2);
    EXPECT_EQ(list->TotalItems(), 0);
    EXPECT_TRUE(list->Views().empty());
    Wheel(Centre(root), -5);
    // Neither call has a request to answer, and the second brings no rows and no page; the list
    // has to take both without a crash.
    list->NextPageCallFailed();
    list->AppendToList({}, nullptr);

    auto page = std::make_shared<Page>();
    page->TotalPage = 5;
    page->CurrentPage = 1;
    page->NextPage = 2;
    int asked = 0;
    // Counts the request but never answers it, so the list stays in its updating state until the
    // test reports the failure itself.
    list->listViewEndCallback = Callback<int>::Function([&](int) { ++asked; });
    list->SetList(Rows(0, 12), page);
    Frames(1);
    for (int i = 0; i < 10; ++i)
        Wheel(Centre(root), -5);
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(list->IsUpdating());
    Wheel(Centre(root), -5); // frozen while the request is out
    EXPECT_EQ(asked, 1);
    list->NextPageCallFailed();
    EXPECT_FALSE(list->IsUpdating());
    // The failure is written into the Page object the test handed over: CurrentPage goes from 1 to
    // 5, which marks the last page as reached.
    EXPECT_EQ(page->CurrentPage, page->TotalPage);
    // Leaves the end and comes back to it, the movement that would ask for a page if paging were
    // still on.
    Wheel(Centre(root), 5);
    Wheel(Centre(root), -5);
    EXPECT_EQ(asked, 1); // paging has ended
    ExpectRightRows();

    // The failure above left CurrentPage at the last page, so without this reset the list would
    // have nothing to ask for.
    page->CurrentPage = 1; // a new answer, then an empty page
    list->SetList(Rows(0, 12), page);
    Frames(1);
    for (int i = 0; i < 10; ++i)
        Wheel(Centre(root), -5);
    list->AppendToList({}, page);
    EXPECT_EQ(page->CurrentPage, page->TotalPage);
    EXPECT_FALSE(list->IsUpdating());
}

TEST_F(ListViewManagerTest, RowsRemovedWhileScrollingLeaveTheRightRowsInPlace) {
    MakeList();
    list->SetList(Rows(0, 40));
    Frames(1);
    for (int i = 0; i < 6; ++i)
        Wheel(Centre(root), -4);
    // Rows must already have left the top, otherwise the removal would not test the offset between
    // view and row numbers.
    ASSERT_GT(list->RecycledItemCount(), 0);
    int objects = RowObjects();
    // A tap on a row removes it through the list (the row handler's own action).
    auto& first = list->Views()[1];
    // The label is copied before the tap because the removal binds views to other rows; the view
    // reference isn't used afterwards either.
    std::string tapped = test::ShownLabel(first);
    Tap(first.rectTx);
    for (auto& row : *list->ListViewData())
        EXPECT_NE(std::static_pointer_cast<CaptionRow>(row)->label, tapped);
    EXPECT_EQ(list->TotalItems(), 39);
    ExpectRightRows();
    // Takes 30 of the 39 rows from the end while scrolling towards it, so the content shrinks
    // under the window. The nine left are 944 high and still overfill the view.
    for (int i = 0; i < 30; ++i) {
        list->RemoveAt(list->TotalItems() - 1);
        Wheel(Centre(root), -2);
        ExpectRightRows();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(RowObjects(), objects);
    // Removing from the front also takes rows above the window, and goes on until no view is left.
    while (list->TotalItems() > 0)
        list->RemoveAt(0);
    EXPECT_TRUE(list->Views().empty());
    Wheel(Centre(root), 3);
}

TEST_F(ListViewManagerTest, AListDestroyedByItsOwnPageRequestIsHarmless) {
    MakeList();
    auto page = std::make_shared<Page>();
    page->TotalPage = 3;
    page->CurrentPage = 1;
    page->NextPage = 2;
    int asked = 0;
    // Destroys the list while it is still inside the call that asks for the page, so the list must
    // not touch its own state once the callback returns.
    list->listViewEndCallback = Callback<int>::Function([&](int) {
        ++asked;
        DestroyNow(root);
    });
    list->SetList(Rows(0, 8), page);
    Frames(1);
    // Uses a fixed point, since Centre(root) would need an object that is gone after the first
    // request. The point has to lie over the view.
    for (int i = 0; i < 5; ++i)
        Wheel({667, 375}, -5);
    EXPECT_EQ(asked, 1);
    Frames(3);
    EXPECT_FALSE(root);
}

TEST_F(ListViewManagerTest, AClearedPoolIsKeptOrDestroyed) {
    MakeList();
    list->SetList(Rows(0, 20));
    Frames(1);
    // Count includes rows in use: six are shown and two are spare.
    size_t pooled = list->Pool().Count();
    EXPECT_EQ(pooled, 8u); // six views from batches of four: a second batch was made for the fifth
    list->ClearAll(false);
    EXPECT_EQ(list->Pool().Count(), pooled);
    EXPECT_EQ(list->TotalItems(), 0);
    EXPECT_FLOAT_EQ(content->Place().size.y, 0);
    list->SetList(Rows(0, 20));
    Frames(1);
    EXPECT_EQ(list->Pool().Count(), pooled); // reused, none made
    // Unlike the clear above, this one gives up the objects too; the count is read after a frame
    // has run.
    list->ClearAll(true);
    Frames(1);
    EXPECT_EQ(list->Pool().Count(), 0u);
    list->SetList(Rows(0, 20));
    Frames(1);
    ExpectRightRows();
    EXPECT_EQ(list->Pool().Count(), pooled); // new batches, as many as before
}

} // namespace
} // namespace hv
