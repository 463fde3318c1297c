#pragma once
// A recycling grid on the scroll view of its object: rows shown as cells in lines of `columnOrRowCount` (a line is a
// row of cells in a vertical grid, a column in a horizontal one). Only the lines of a window a little longer than the
// view have cells; lines that leave one end are rebound and moved to the other. Cells are bound like the list's rows:
// SetAsset(grid, [row, extras...]).
//
// Contract:
// - SetList lays out at the end of the frame. Handed the list it already shows (the way a page request is answered)
//   it keeps the rows and lays them out again at the same place.
// - Near the end of a paged grid, with the last line shown, listViewEndCallback gets NextPage and the grid freezes
//   until the next SetList or ClearAll.
// - Lines are as long as the longest cell template along the axis.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "ui/lists/ListItemData.h"
#include "ui/lists/ListViewEvents.h"
#include "ui/lists/ListViewItem.h"
#include "ui/lists/ListViewManager.h"
#include "ui/lists/ManageObjectPool.h"
#include <deque>

namespace hv {

enum class ContentDirection { Normal = 0, Reverse = 1 };

class GridViewManager : public Component, public ListViewEvents {
public:
    static void Describe(Class<GridViewManager>& c);

    bool isRecycleViewEnabled = true;
    int columnOrRowCount = 3;
    ContentDirection _ContetnDirection = ContentDirection::Normal;
    int _SpacingX = 0, _SpacingY = 0;
    float _paddingLeft = 0, _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0;
    std::vector<ListViewItem> listViewItemConfig;
    bool isRound = true;
    Callback<int> listViewEndCallback;

    void SetList(ListItemsPtr listData, std::shared_ptr<Page> page = nullptr, int scrollToIndex = 0,
                 Args extraData = {});
    void ClearAll();
    void MoveScrollToSelectedIndex(int index);
    float ScrollEndPosition() const;

    bool IsScrolling() const override { return false; }
    void RemoveItem(std::shared_ptr<ListItemData>) override {}
    void RemoveAt(int) override {}

    int TotalItems() const { return mListItemSourceData ? static_cast<int>(mListItemSourceData->size()) : 0; }
    const ListItemsPtr& ListViewData() const { return mListItemSourceData; }
    int RecycledLines() const { return recycledRowOrColummnCount; }
    int TotalLines() const { return totalRowOrColumnCount; }
    const std::deque<std::vector<ListViewInfo>>& Lines() const { return mScrollListItems; }
    const ManageObjectPool& Pool() const { return mObjectPool; }
    bool IsUpdating() const { return isUpdating; }
    /// Start of line l along the axis, from the content's start.
    float LineStart(int line) const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    Task WaitUntilGUIRendered(ListItemsPtr rows, std::shared_ptr<Page> page, Args extras, float keepAt);
    void ProcessData(float keepAt);
    void OnScroll(Vec2 normalized);
    bool RequestNextPage();
    void BindLine(std::vector<ListViewInfo>& line, int lineIndex);
    ListViewInfo NewCell(int row);
    ListViewItem* TemplateFor(const ListItemData& row);
    void ResizeContent();
    float LineLength() const;
    bool Horizontal() const;
    float Along(Vec2 v) const;
    float ContentPosition() const;
    void SetContentPosition(float along);
    float Lead() const { return Horizontal() ? _paddingLeft : _paddingTop; }
    float AlongSpacing() const { return static_cast<float>(Horizontal() ? _SpacingX : _SpacingY); }
    float AcrossSpacing() const { return static_cast<float>(Horizontal() ? _SpacingY : _SpacingX); }

    Ref<ScrollView> mScrollRect;
    Ref<Object> mContentRect;
    Ref<Object> parentGoPoolList;
    std::deque<std::vector<ListViewInfo>> mScrollListItems;
    ListItemsPtr mListItemSourceData;
    std::shared_ptr<Page> mPage;
    Args mExtraData;
    ManageObjectPool mObjectPool;
    TaskHandle mCoroutine;
    int scrollDirection = -1;
    int fillDirection = 1;
    int recycledRowOrColummnCount = 0;
    int totalRowOrColumnCount = 0;
    int _SnapItemIndex = 0;
    bool isUpdating = false;
    bool mDead = false;
};

} // namespace hv
