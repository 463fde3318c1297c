#pragma once
// Drives the gallery pages of the lists: a paged list that answers its page requests, a grid of ten thousand
// cells, grids that fit their width, a wrapping grid of mixed cells, a snap pager with its dots and buttons, a row
// sheen, a bet picker and an endless strip. Every field is optional.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

class FlexibleGridViewManager;
class GridViewManager;
class Label;
class ListViewManager;
class SwipeViewHandler;

class ListsShowcase : public Component {
public:
    static void Describe(Class<ListsShowcase>& c);

    Ref<ListViewManager> pagedList; // pages of `pageSize` rows, up to `rows`
    int rows = 10000;
    int pageSize = 500;
    Ref<GridViewManager> grid;
    int gridRows = 10000;
    std::vector<Ref<GridViewManager>> grids; // more grids, `gridRows` cells each
    Ref<FlexibleGridViewManager> flexibleGrid;
    int flexibleCells = 18;
    Ref<ListViewManager> pager; // cards of a snap pager
    int pagerCards = 8;
    Ref<ListViewManager> sheenList;
    int sheenRows = 12;
    Ref<SwipeViewHandler> picker;
    Ref<Label> pickedLabel;

    void OnFirstFrame() override;

private:
    void OnNextPage(int page);
    void OnPicked();

    int mAsked = 0;
};

} // namespace hv
