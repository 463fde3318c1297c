// The recycling grid under real wheel steps and drags: ten thousand paged rows to the end and back with every cell
// of the window showing its row, a fixed number of cell objects, incomplete last lines and reversed lines.
#include "ui/lists/GridViewManager.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListRowsFixture.h"
#include <set>

namespace hv {
namespace {

class GridViewManagerTest : public test::WidgetTest {
protected:
    void MakeGrid(const char* extra = "") {
        root = Make(std::string(R"(<Object size="420 350"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <GridViewManager rows=":ui/GridCell:6" columnOrRowCount="3" spacingX="10" spacingY="8" )") +
                    extra + R"(/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)");
        grid = root->Get<GridViewManager>();
        content = root->Find("content");
    }
    static ListItemsPtr Rows(int count) { return test::LabelledRows(0, count, ""); }
    float Scrolled() const { return content->Place().position.y; }
    void ExpectRightCells() {
        auto& lines = grid->Lines();
        ASSERT_FALSE(lines.empty());
        for (size_t k = 0; k < lines.size(); ++k) {
            int line = grid->RecycledLines() + static_cast<int>(k);
            for (size_t j = 0; j < lines[k].size(); ++j) {
                auto& cell = lines[k][j];
                int row = line * 3 + static_cast<int>(j);
                ASSERT_FLOAT_EQ(cell.rectTx->Place().position.y, -grid->LineStart(line));
                if (row >= grid->TotalItems()) {
                    ASSERT_FALSE(cell.rectTx->ActiveSelf());
                    continue;
                }
                ASSERT_EQ(test::ShownLabel(cell), std::to_string(row)) << "line " << line << " at " << Scrolled();
                ASSERT_TRUE(cell.rectTx->ActiveSelf());
            }
        }
        float top = grid->LineStart(grid->RecycledLines());
        float bottom = grid->LineStart(grid->RecycledLines() + static_cast<int>(lines.size()) - 1) + 100;
        EXPECT_LE(top, Scrolled() + 0.5f);
        EXPECT_GE(bottom, std::min(Scrolled() + 350, content->Place().size.y) - 0.5f);
    }
    int CellObjects() const {
        std::vector<Ref<ListItemHandler>> all;
        root->GetAllInChildren(all, true);
        return static_cast<int>(all.size());
    }
    Ref<Object> root, content;
    Ref<GridViewManager> grid;
};

TEST_F(GridViewManagerTest, TenThousandPagedRowsToTheEndAndBackOnAFixedSetOfCells) {
    MakeGrid();
    constexpr int kPage = 2000;
    auto rows = Rows(kPage);
    auto page = std::make_shared<Page>();
    page->TotalPage = 5;
    page->CurrentPage = 1;
    page->NextPage = 2;
    std::vector<int> asked;
    grid->listViewEndCallback = Callback<int>::Function([&](int next) {
        asked.push_back(next);
        auto more = Rows(next * kPage);
        rows->assign(more->begin(), more->end()); // the owner's list grows; the grid is handed it again
        page->CurrentPage = next;
        page->NextPage = next + 1;
        grid->SetList(rows, page);
    });
    grid->SetList(rows, page);
    Frames(1);
    int objects = CellObjects();
    ExpectRightCells();
    for (int guard = 0; guard < 4000 && Scrolled() < grid->ScrollEndPosition() - 1; ++guard) {
        if (guard % 20 == 0)
            Drag(Centre(root), {0, 300}, 3);
        else
            Wheel(Centre(root), -19);
        if (grid->Lines().empty()) Frames(1); // a page answer lays out at the end of its frame
        ExpectRightCells();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(asked, (std::vector<int>{2, 3, 4, 5}));
    EXPECT_EQ(grid->TotalItems(), 10000);
    EXPECT_EQ(CellObjects(), objects);
    for (int guard = 0; guard < 4000 && Scrolled() > 0; ++guard) {
        Wheel(Centre(root), 23);
        ExpectRightCells();
        if (HasFatalFailure()) return;
    }
    EXPECT_EQ(grid->RecycledLines(), 0);
    EXPECT_EQ(CellObjects(), objects);
}

TEST_F(GridViewManagerTest, AnIncompleteLastLineHidesItsSpareCellsAndReversedLinesRunRightToLeft) {
    MakeGrid(R"(isRecycleViewEnabled="false" contentDirection="Reverse")");
    grid->SetList(Rows(10));
    Frames(1);
    ASSERT_EQ(grid->Lines().size(), 4u);
    auto& last = grid->Lines().back();
    EXPECT_EQ(test::ShownLabel(last[0]), "9");
    EXPECT_EQ(test::ShownLabel(last[1]), "9"); // bound to the last row, and hidden
    EXPECT_FALSE(last[1].rectTx->ActiveSelf());
    EXPECT_FALSE(last[2].rectTx->ActiveSelf());
    auto& first = grid->Lines().front();
    EXPECT_GT(first[0].rectTx->Place().position.x, first[2].rectTx->Place().position.x);
    EXPECT_FALSE(grid->IsScrolling());

    grid->SetList(nullptr); // empty and absent lists leave it empty
    grid->SetList(std::make_shared<ListItems>());
    Frames(1);
    EXPECT_TRUE(grid->Lines().empty());
    Wheel(Centre(root), -3);
}

TEST_F(GridViewManagerTest, AGridDestroyedByItsOwnPageRequestOrEmptiedIsHarmless) {
    MakeGrid();
    auto page = std::make_shared<Page>();
    page->TotalPage = 3;
    page->CurrentPage = 1;
    page->NextPage = 2;
    int asked = 0;
    grid->listViewEndCallback = Callback<int>::Function([&](int) {
        ++asked;
        DestroyNow(root);
    });
    grid->SetList(Rows(30), page);
    Frames(1);
    for (int i = 0; i < 8; ++i)
        Wheel({667, 375}, -5);
    EXPECT_EQ(asked, 1);
    Frames(3);
    EXPECT_FALSE(root);

    MakeGrid();
    grid->SetList(Rows(30));
    Frames(1);
    grid->ClearAll();
    Wheel(Centre(root), -5);
    EXPECT_TRUE(grid->Lines().empty());
    EXPECT_EQ(grid->TotalItems(), 0);
}

TEST_F(GridViewManagerTest, HandedTheListItShowsTheGridKeepsTheRowsAndItsPlace) {
    MakeGrid();
    auto rows = Rows(300);
    grid->SetList(rows);
    Frames(1);
    for (int i = 0; i < 5; ++i)
        Wheel(Centre(root), -4);
    float at = Scrolled();
    ASSERT_GT(grid->RecycledLines(), 0);
    grid->SetList(rows); // the owner answers with its own list, grown or not
    Frames(1);
    EXPECT_EQ(rows->size(), 300u);
    EXPECT_EQ(grid->TotalItems(), 300);
    EXPECT_FLOAT_EQ(Scrolled(), at);
    ExpectRightCells();
}

TEST_F(GridViewManagerTest, ASnapIndexOpensTheGridOnItsLineAndTheFirstOneStays) {
    MakeGrid();
    grid->SetList(Rows(90), nullptr, 40);
    grid->MoveScrollToSelectedIndex(80); // the rows are only stored at the end of the frame
    EXPECT_FLOAT_EQ(Scrolled(), 0);
    Frames(1);
    EXPECT_FLOAT_EQ(Scrolled(), grid->LineStart(13)); // row 40 is on line 13
    ExpectRightCells();
    Wheel(Centre(root), 3); // and it scrolls on from there, both ways
    ExpectRightCells();

    grid->SetList(Rows(90), nullptr, 7); // an earlier snap index stays
    Frames(1);
    EXPECT_EQ(grid->_SnapItemIndex, 40);
    EXPECT_FLOAT_EQ(Scrolled(), grid->LineStart(13));
    grid->MoveScrollToSelectedIndex(6);
    EXPECT_FLOAT_EQ(Scrolled(), 2 * (100 + 8));
    grid->MoveScrollToSelectedIndex(90); // past the rows: nothing
    EXPECT_FLOAT_EQ(Scrolled(), 2 * (100 + 8));
}

TEST_F(GridViewManagerTest, ContentPositionsAreMadeWholeUnlessRoundingIsOff) {
    for (bool round : {true, false}) {
        MakeGrid(round ? "" : R"(isRound="false")");
        grid->SetList(Rows(60));
        Frames(1);
        root->Get<ScrollView>()->SetVerticalNormalized(0.4321f);
        Frames(1); // the scroll view reports its move
        float at = Scrolled();
        EXPECT_EQ(at == std::nearbyint(at), round) << at;
        ExpectRightCells();
        DestroyNow(root);
    }
}

TEST_F(GridViewManagerTest, CellsOfTwoTemplatesAreReplacedOnTheWayAndNeverShareAnObject) {
    // Two templates, so that cells are replaced while scrolling, and an incomplete last line whose spare cells are
    // hidden but kept.
    root = Make(R"(<Object size="420 350"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <GridViewManager rows=":ui/GridCell:6;B:ui/GridTile:6" columnOrRowCount="3" spacingX="10" spacingY="8"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)");
    grid = root->Get<GridViewManager>();
    content = root->Find("content");
    auto rows = Rows(31);
    for (size_t i = 0; i < rows->size(); i += 4)
        (*rows)[i]->lType = "B";
    grid->SetList(rows);
    Frames(1);
    auto expectOwnObjects = [&] {
        std::set<Object*> seen;
        for (auto& line : grid->Lines())
            for (auto& cell : line)
                ASSERT_TRUE(seen.insert(cell.rectTx.Get()).second) << "one object in two cells at " << Scrolled();
    };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 30 && Scrolled() < content->Place().size.y - 351; ++i) {
            Wheel(Centre(root), -2);
            ExpectRightCells();
            expectOwnObjects();
            if (HasFatalFailure()) return;
        }
        for (int i = 0; i < 30 && Scrolled() > 0; ++i) {
            Wheel(Centre(root), 2);
            ExpectRightCells();
            expectOwnObjects();
            if (HasFatalFailure()) return;
        }
    }
}

TEST_F(GridViewManagerTest, AStretchedGridCentresItsLinesOrSpreadsItsCellsWhenItsWidthIsNotTheDesignWidth) {
    // Cells are 120 wide, three to a line, in a grid that stretches across a 600-wide parent.
    struct Case {
        const char* settings;
        const char* place;
        float firstX, gap; // of the cells of a line
    };
    const Case cases[] = {
        {R"(defaultWidth="400" autoAlignAtEnds="true")", R"(anchor="fill" size="0 0")", 110,
         10}, // (600 - 380) / 2 on each side
        {R"(defaultWidth="400" autoAlignItemSpace="true")", R"(anchor="fill" size="0 0")", 20,
         100}, // (600 - (360 + 40)) / 2 between
        {R"(defaultWidth="400" autoAlignAtEnds="true" autoAlignItemSpace="true")",
         R"(anchor="0 0 1 0" pivot="0.5 0" size="0 350")", 110, 10},
        {R"(defaultWidth="600" autoAlignAtEnds="true")", R"(anchor="fill" size="0 0")", 20,
         10}, // laid out at its design width
        {R"(defaultWidth="400" autoAlignAtEnds="true")", R"(anchor="0 0 0.9 1" size="0 0")", 20,
         10}, // not held by the right edge
        {R"(autoAlignAtEnds="true" autoAlignItemSpace="true")", R"(anchor="fill" size="0 0")", 20,
         10}, // no design width
        {R"(defaultWidth="400" autoAlignItemSpace="true" paddingLeft="200")", R"(anchor="fill" size="0 0")", 200,
         10}, // no room to spread
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        root = Make(std::string(R"(<Object size="600 350"><Object )") + c.place + R"(>
  <Image/><Clip/><ScrollView content="#content" inertia="false" elastic="false"/>
  <GridViewManager rows=":ui/GridCell:6" columnOrRowCount="3" spacingX="10" spacingY="8" paddingLeft="20" )" +
                    c.settings + R"(/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/></Object></Object>)");
        auto view = root->Children().front();
        grid = view->Get<GridViewManager>();
        grid->SetList(Rows(9));
        Frames(1);
        ASSERT_EQ(grid->Lines().size(), 3u);
        for (auto& line : grid->Lines())
            for (size_t j = 0; j < line.size(); ++j)
                EXPECT_FLOAT_EQ(line[j].rectTx->Place().position.x, c.firstX + static_cast<float>(j) * (120 + c.gap));
        grid->SetList(Rows(9)); // laid out again, it lands on the same place
        Frames(1);
        EXPECT_FLOAT_EQ(grid->Lines().front()[1].rectTx->Place().position.x, c.firstX + 120 + c.gap);
        DestroyNow(root);
    }
}

TEST_F(GridViewManagerTest, EachLineIsAsLongAsItsLongestCell) {
    // Cells of 100 (untyped) and 84 (type B) along the axis, three to a line, 8 between lines; lines 0 and 3 are
    // of B cells only.
    root = Make(R"(<Object size="420 350"><Image/><Clip/>
  <ScrollView content="#content" inertia="false" elastic="false"/>
  <GridViewManager rows=":ui/GridCell:6;B:ui/GridTile:6" columnOrRowCount="3" spacingX="10" spacingY="8"
                   paddingBottom="7"/>
  <Object id="content" anchor="hfill-top" pivot="0.5 1" size="0 0"/>
</Object>)");
    grid = root->Get<GridViewManager>();
    content = root->Find("content");
    auto rows = Rows(30);
    for (int i : {0, 1, 2, 9, 10, 11})
        (*rows)[static_cast<size_t>(i)]->lType = "B";
    grid->SetList(rows);
    Frames(1);
    const float starts[] = {0, 84 + 8, 84 + 8 + 100 + 8, 84 + 8 + 100 + 8 + 100 + 8,
                            84 + 8 + 100 + 8 + 100 + 8 + 84 + 8};
    for (int l = 0; l < 5; ++l)
        EXPECT_FLOAT_EQ(grid->LineStart(l), starts[l]) << l;
    EXPECT_FLOAT_EQ(content->Place().size.y, 2 * 84 + 8 * 100 + 9 * 8 + 7);
    ExpectRightCells();
    grid->MoveScrollToSelectedIndex(13); // line 4
    EXPECT_FLOAT_EQ(Scrolled(), starts[4]);
    for (int i = 0; i < 40; ++i) { // and back to the top, line by line
        Wheel(Centre(root), 1);
        ExpectRightCells();
        if (HasFatalFailure()) return;
    }
    EXPECT_FLOAT_EQ(Scrolled(), 0);
}

} // namespace
} // namespace hv
