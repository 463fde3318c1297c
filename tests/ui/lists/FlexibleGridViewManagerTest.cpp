// The wrapping grid: cells join a line until the next no longer fits across, a cell that ends exactly at the edge
// closes its line, the content holds every line, and a paged grid asks once near its end.
#include "ui/lists/FlexibleGridViewManager.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"
#include "ui/lists/ListItemHandler.h"

namespace hv {
namespace {

class FlexibleGridViewManagerTest : public test::WidgetTest {
protected:
    // A horizontal grid whose content is 300 high; cells 150 wide and 100 or 150 high, 10 apart.
    void MakeGrid(int contentHeight = 300) {
        root = Make(R"(<Object size="400 )" + std::to_string(contentHeight) + R"("><Image/><Clip/>
  <ScrollView content="#content" horizontal="true" vertical="false" inertia="false" elastic="false"
              onValueChanged="FlexibleGridViewManager.OnScroll"/>
  <FlexibleGridViewManager rows=":ui/FlexCellS:8;S:ui/FlexCellS:8;T:ui/FlexCellT:8" spacingX="10" spacingY="10"/>
  <Object id="content" anchor="vfill-left" pivot="0 1" size="0 0"/>
</Object>)");
        grid = root->Get<FlexibleGridViewManager>();
        content = root->Find("content");
    }
    static ListItemsPtr Cells(const std::vector<std::string>& types) {
        auto rows = std::make_shared<ListItems>();
        for (size_t i = 0; i < types.size(); ++i) {
            auto row = std::make_shared<CaptionRow>();
            row->lType = types[i];
            row->label = std::to_string(i);
            rows->push_back(row);
        }
        return rows;
    }
    std::vector<size_t> LineSizes() const {
        std::vector<size_t> out;
        for (auto& line : grid->Lines())
            out.push_back(line.size());
        return out;
    }
    Ref<Object> root, content;
    Ref<FlexibleGridViewManager> grid;
};

TEST_F(FlexibleGridViewManagerTest, CellsWrapWhenTheNextNoLongerFitsAcross) {
    MakeGrid();
    // Heights 100, 100, 150: ends at 100 and 210 fit; 220 + 150 = 370 does not.
    grid->SetList(Cells({"S", "S", "T", "S"}));
    EXPECT_EQ(LineSizes(), (std::vector<size_t>{2, 2}));
    auto& second = grid->Lines()[1];
    EXPECT_FLOAT_EQ(second[0].rectTx->Place().position.x, 150 + 10); // after the first line's length + spacing
    EXPECT_FLOAT_EQ(second[0].rectTx->Place().position.y, 0);
    EXPECT_FLOAT_EQ(second[1].rectTx->Place().position.y, -160);
    EXPECT_EQ(grid->TotalLines(), 2);
    EXPECT_FLOAT_EQ(content->Place().size.x, 150 + 10 + 150);
    EXPECT_FLOAT_EQ(grid->Margin(), -(150 + 150 + 2 * 10)); // the two leading lines
}

TEST_F(FlexibleGridViewManagerTest, ACellEndingAtTheEdgeClosesItsLine) {
    MakeGrid(260);
    // 100 + 10 + 150 = 260: exactly the cross size, so the third cell opens a new line.
    grid->SetList(Cells({"S", "T", "S", "S"}));
    EXPECT_EQ(LineSizes(), (std::vector<size_t>{2, 2}));
    EXPECT_FLOAT_EQ(grid->Lines()[1][0].rectTx->Place().position.y, 0);

    MakeGrid();
    grid->SetList(Cells({"S"}));
    EXPECT_EQ(LineSizes(), (std::vector<size_t>{1}));
    EXPECT_FLOAT_EQ(grid->Margin(), 0); // one line is fewer than the two the margin is made of
}

TEST_F(FlexibleGridViewManagerTest, APagedGridAsksOnceNearItsEnd) {
    MakeGrid();
    auto page = std::make_shared<Page>();
    page->TotalPage = 4;
    page->CurrentPage = 1;
    page->NextPage = 2;
    std::vector<int> asked;
    grid->listViewEndCallback = Callback<int>::Function([&](int next) { asked.push_back(next); });
    grid->SetList(Cells(std::vector<std::string>(30, "S")), page);
    EXPECT_EQ(grid->TotalLines(), 15);
    for (int i = 0; i < 12; ++i)
        Drag(Centre(root), {-200, 0}, 4);
    EXPECT_EQ(asked, (std::vector<int>{2}));
    EXPECT_TRUE(grid->IsUpdating());
    int cells = 0;
    for (auto& line : grid->Lines())
        cells += static_cast<int>(line.size());
    EXPECT_EQ(cells, 30);
}

} // namespace
} // namespace hv
