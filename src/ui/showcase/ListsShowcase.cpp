/*
 * Builds the data of every list on the first frame and afterwards only answers two callbacks, a
 * page request and a pick. The rows come from one helper, Rows, while the picker gets its own
 * items. The paged list alone is filled in parts: it starts with page 1 and OnNextPage appends the
 * others as they are asked for.
 */
#include "ui/showcase/ListsShowcase.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "ui/lists/FlexibleGridViewManager.h"
#include "ui/lists/GridViewManager.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include "ui/lists/SwipeItemHandler.h"
#include "ui/lists/SwipeViewHandler.h"

namespace hv {

namespace {
// Repeated over the cells by index, so cell 9 has the type of cell 0 again.
constexpr const char* kCellTypes[] = {"S", "S", "W", "T", "S", "W", "S", "T", "T"}; // a mix that wraps unevenly
constexpr int kBets[] = {100, 250, 500, 1000, 2500, 5000, 10000};

// Makes `count` rows starting at the zero-based index `from`, with captions counted from one: from
// 500 with a total of 10000, the first reads "501 / 10000" after the prefix. A total of 0 leaves
// that ending out. The count must not be negative, as the cast for reserve would turn it into a
// huge size.
ListItemsPtr Rows(int from, int count, int total, const std::string& prefix) {
    auto rows = std::make_shared<ListItems>();
    rows->reserve(static_cast<size_t>(count));
    for (int i = from; i < from + count; ++i) {
        auto row = std::make_shared<CaptionRow>();
        row->label = prefix + std::to_string(i + 1) + (total > 0 ? " / " + std::to_string(total) : "");
        rows->push_back(row);
    }
    return rows;
}
} // namespace

void ListsShowcase::Describe(Class<ListsShowcase>& c) {
    c.Field("pagedList", &ListsShowcase::pagedList);
    c.Field("rows", &ListsShowcase::rows);
    c.Field("pageSize", &ListsShowcase::pageSize);
    c.Field("grid", &ListsShowcase::grid);
    c.Field("gridRows", &ListsShowcase::gridRows);
    c.Field("grids", &ListsShowcase::grids);
    c.Field("flexibleGrid", &ListsShowcase::flexibleGrid);
    c.Field("flexibleCells", &ListsShowcase::flexibleCells);
    c.Field("pager", &ListsShowcase::pager);
    c.Field("pagerCards", &ListsShowcase::pagerCards);
    c.Field("sheenList", &ListsShowcase::sheenList);
    c.Field("sheenRows", &ListsShowcase::sheenRows);
    c.Field("picker", &ListsShowcase::picker);
    c.Field("pickedLabel", &ListsShowcase::pickedLabel);
}
HV_COMPONENT(ListsShowcase);

void ListsShowcase::OnFirstFrame() {
    auto& texts = Engine::Get().GetTexts();
    if (pagedList) {
        auto page = std::make_shared<Page>();
        page->ItemsPerPage = pageSize;
        // Rounds up, so that a partly filled last page counts: 10000 rows in pages of 500 make 20
        // pages, 10001 make 21.
        page->TotalPage = (rows + pageSize - 1) / pageSize;
        page->CurrentPage = 1;
        page->NextPage = 2;
        // Set before the list gets its data, so that a request made while it is being filled
        // already finds its handler.
        pagedList->listViewEndCallback = Callback<int>::Bind(this, &ListsShowcase::OnNextPage);
        pagedList->SetList(Rows(0, std::min(pageSize, rows), rows, texts.Get("LISTS_ROW") + " "), page);
    }
    if (grid) grid->SetList(Rows(0, gridRows, 0, ""));
    // Every grid gets a row list of its own, so they share no data.
    for (auto& g : grids)
        if (g) g->SetList(Rows(0, gridRows, 0, ""));
    if (flexibleGrid) {
        auto cells = Rows(0, flexibleCells, 0, "");
        for (size_t i = 0; i < cells->size(); ++i)
            (*cells)[i]->lType = kCellTypes[i % std::size(kCellTypes)];
        flexibleGrid->SetList(cells);
    }
    if (pager) pager->SetList(Rows(0, pagerCards, pagerCards, texts.Get("LISTS_PAGE") + " "));
    if (sheenList) sheenList->SetList(Rows(0, sheenRows, 0, texts.Get("LISTS_OFFER") + " "));
    if (picker) {
        // The picker is emptied first, so that only the bets below are in it; their ids run from 1
        // in the order of kBets.
        picker->Clear();
        int oid = 1;
        for (int bet : kBets) {
            auto item = std::make_shared<SwipeItem>();
            item->oid = oid++;
            item->name = std::to_string(bet);
            picker->AddItem(item);
        }
        picker->Init(static_cast<int>(std::size(kBets)));
        picker->RegisterSwipeListener(Callback<>::Bind(this, &ListsShowcase::OnPicked));
        picker->Refresh();
        picker->SetCenterChildFirstTime(2);
    }
}

// Answers a page request as a screen does: the next rows, and the answer's paging block.
void ListsShowcase::OnNextPage(int page) {
    if (!pagedList) return;
    ++mAsked;
    // Pages count from one: page 3 with 500 rows each starts at index 1000, captioned 1001.
    int from = (page - 1) * pageSize;
    auto next = std::make_shared<Page>();
    next->ItemsPerPage = pageSize;
    next->TotalPage = (rows + pageSize - 1) / pageSize;
    next->CurrentPage = page;
    next->NextPage = page + 1;
    auto label = Engine::Get().GetTexts().Get("LISTS_ROW") + " ";
    // The last page may be short: with 1200 rows, page 3 gets min(500, 200) = 200 of them.
    pagedList->AppendToList(*Rows(from, std::min(pageSize, rows - from), rows, label), next);
}

void ListsShowcase::OnPicked() {
    if (!picker || !pickedLabel) return;
    // The picker may have no selected item; the label then keeps its text.
    if (auto item = picker->SelectedItem()) pickedLabel->SetText(item->name);
}

} // namespace hv
