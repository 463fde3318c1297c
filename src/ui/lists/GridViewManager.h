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
// - Each line is as long as the longest of its cells along the axis.
// - Automatic alignment: a grid whose design width `_DefaultWidth` differs from its own width, and which stretches
//   with its parent's right edge (anchorMax (1, 1) or (1, 0)), either centres its lines by setting `_paddingLeft`
//   (`_AutoAlignAtEndsWithRespectToSpacingX`) or, without that, spreads its cells by setting `_SpacingX`
//   (`_AutoAlignItemSpaceWithRespectToPaddingLeft`), at every layout. Nothing changes when the result is not
//   positive.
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

class GridViewManager : public Component, public ListViewEvents {
public:
    static void Describe(Class<GridViewManager>& c);

    bool isRecycleViewEnabled = true;
    int columnOrRowCount = 3;
    ContentDirection _ContetnDirection = ContentDirection::Normal;
    int _SpacingX = 0, _SpacingY = 0;
    float _paddingLeft = 0, _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0;
    float _spacing = 0; // kept for templates that set it; the grid does not read it
    std::vector<ListViewItem> listViewItemConfig;
    int _NumberOfItemsForScrollLimit = 2; // kept for templates that set it; the grid does not read it
    float _DefaultWidth = 0;              // the width the grid was designed for; above 0 allows automatic alignment
    bool _AutoAlignAtEndsWithRespectToSpacingX = false;
    bool _AutoAlignItemSpaceWithRespectToPaddingLeft = false;
    bool _AutoColumnAlignment = false; // kept for templates that set it; the grid does not read it
    bool isRound = true;
    /// A row to open the grid on after its first layout; SetList's scrollToIndex only fills it while it is not set.
    int _SnapItemIndex = 0;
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
    void AutoAlign();
    void OnScroll(Vec2 normalized);
    bool RequestNextPage();
    void BindLine(std::vector<ListViewInfo>& line, int lineIndex);
    ListViewInfo NewCell(int row);
    void ResizeContent();
    float LineLength() const;
    float ShortestTemplate() const;
    float LengthOfLine(int line) const;
    void MeasureLines();
    bool Horizontal() const { return mFrame.Horizontal(); }
    float Along(Vec2 v) const { return mFrame.Along(v); }
    float ContentPosition() const;
    void SetContentPosition(float along);
    float Lead() const { return Horizontal() ? _paddingLeft : _paddingTop; }
    float AlongSpacing() const { return static_cast<float>(Horizontal() ? _SpacingX : _SpacingY); }
    float AcrossSpacing() const { return static_cast<float>(Horizontal() ? _SpacingY : _SpacingX); }

    GridFrame mFrame;
    std::deque<std::vector<ListViewInfo>> mScrollListItems;
    const std::vector<ListViewInfo>* mBinding = nullptr; // the line being bound, out of the deque meanwhile
    std::vector<float> mLineStarts; // start of each line along the axis, and one spacing past the last
    ListItemsPtr mListItemSourceData;
    std::shared_ptr<Page> mPage;
    Args mExtraData;
    ManageObjectPool mObjectPool;
    TaskHandle mCoroutine;
    int recycledRowOrColummnCount = 0;
    int totalRowOrColumnCount = 0;
    bool isUpdating = false;
    bool mDead = false;
};

} // namespace hv
