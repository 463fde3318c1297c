#pragma once
// A grid of cells of differing sizes in lines that wrap: cells join the current line across the scroll axis until
// the next one no longer fits into the content's cross size, and then a new line starts. Every row gets a cell at
// once (there is no window); cells are bound like the list's rows: SetAsset(grid, [row, extras...]). Reversed lines
// run from the far side of the content across the axis.
//
// Contract: SetList is called once per grid. The scene connects the scroll view's onValueChanged to OnScroll; near
// the end of a paged grid, with the last line shown, listViewEndCallback gets NextPage once and the grid stays frozen
// for good (it has no operation that answers a page).
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "ui/lists/ListCells.h"
#include "ui/lists/ListItemData.h"
#include "ui/lists/ListViewEvents.h"
#include "ui/lists/ListViewItem.h"
#include "ui/lists/ListViewManager.h"
#include "ui/lists/ManageObjectPool.h"
#include <deque>

namespace hv {

class FlexibleGridViewManager : public Component, public ListViewEvents {
public:
    static void Describe(Class<FlexibleGridViewManager>& c);

    int columnOrRowCount = 1;
    ContentDirection _ContetnDirection = ContentDirection::Normal;
    int _SpacingX = 0, _SpacingY = 0;
    float _paddingLeft = 0, _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0;
    std::vector<ListViewItem> listViewItemConfig;
    int _NumberOfItemsForScrollLimit = 2; // leading lines that make up the recycle margin
    Callback<int> listViewEndCallback;

    void SetList(ListItemsPtr listData, std::shared_ptr<Page> page = nullptr, Args extraData = {});
    void MoveScrollToSelectedIndex(int index);
    float ScrollEndPosition() const;
    void OnScroll(Vec2 normalized);

    bool IsScrolling() const override { return false; }
    void RemoveItem(std::shared_ptr<ListItemData>) override {}
    void RemoveAt(int) override {}

    int TotalItems() const { return mListItemSourceData ? static_cast<int>(mListItemSourceData->size()) : 0; }
    int TotalLines() const { return totalRowOrColumnCount; }
    const std::deque<std::vector<ListViewInfo>>& Lines() const { return mScrollListItems; }
    float Margin() const { return mScrollNextMargin; }
    bool IsUpdating() const { return isUpdating; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    ListViewInfo NewCell(int row, ListViewItem& tmpl);
    void Place(const Ref<Object>& cell, float u, float v);
    void ResizeContent();
    void SetScrollMarginNext();
    float LineLength(const std::vector<ListViewInfo>& line) const;
    float CrossLimit() const;
    bool Horizontal() const { return mFrame.Horizontal(); }
    float Along(Vec2 v) const { return mFrame.Along(v); }
    float Across(Vec2 v) const { return Horizontal() ? v.y : v.x; }
    float Lead() const { return Horizontal() ? _paddingLeft : _paddingTop; }
    float CrossStart() const { return Horizontal() ? _paddingTop : _paddingLeft; }
    float AlongSpacing() const { return static_cast<float>(Horizontal() ? _SpacingX : _SpacingY); }
    float AcrossSpacing() const { return static_cast<float>(Horizontal() ? _SpacingY : _SpacingX); }

    GridFrame mFrame;
    std::deque<std::vector<ListViewInfo>> mScrollListItems;
    ListItemsPtr mListItemSourceData;
    std::shared_ptr<Page> mPage;
    Args mExtraData;
    ManageObjectPool mObjectPool;
    int recycledRowOrColummnCount = 0;
    int totalRowOrColumnCount = 0;
    float mScrollNextMargin = 0;
    bool isUpdating = false;
    bool mDead = false;
};

} // namespace hv
