#pragma once
// A scrolling list of row records on the scroll view of its object. Rows are drawn by row templates picked by the
// row's type; each template's root carries an AssetParser that the list fills with SetAsset(list, [row, extras...]).
//
// Modes: recycling (only a window a little longer than the view exists; views that leave one end are rebound and
// moved to the other; paged lists ask their owner for the next page), plain (one view a row) and static (the rows are
// children already in the content; the list only stacks them).
//
// Contract:
// - SetList keeps the owner's row list itself and lays it out at the end of the frame (the scroll view has its final
//   size by then); until then TotalItems() is 0. A later SetList in the same frame replaces the pending one.
// - The k-th view shows row recycledItemCount + k; row i starts FindItemPos(i) from the content's start.
// - Near the end of a paged list, with the last row shown and CurrentPage < TotalPage, listViewEndCallback gets
//   NextPage and the list freezes until AppendToList or NextPageCallFailed. An empty page or a failure ends paging.
// - The list owns a fixed number of row objects, whatever the number of rows.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "ui/lists/ListItemData.h"
#include "ui/lists/ListViewEvents.h"
#include "ui/lists/ListViewItem.h"
#include "ui/lists/ManageObjectPool.h"
#include <deque>

namespace hv {

class AssetParser;
class ScrollView;

/// One row object owned by the list.
struct ListViewInfo {
    Ref<AssetParser> comp;
    Ref<Object> rectTx;
    std::string listViewType;
};

class ListViewManager : public Component, public ListViewEvents {
public:
    static void Describe(Class<ListViewManager>& c);

    // Settings.
    bool isStaticList = false;
    bool isRecycleViewEnabled = true;
    float _spacing = 0;
    float _paddingLeft = 0, _paddingTop = 0, _paddingRight = 0, _paddingBottom = 0;
    std::vector<ListViewItem> listViewItemConfig;
    bool _UnidentifyTypeCanUseDefault = false;
    bool _UseScrollWidthForAllTheItems = false;
    /// The owner's next-page request, given the page to ask for.
    Callback<int> listViewEndCallback;

    void SetList(ListItemsPtr listData, std::shared_ptr<Page> page = nullptr, Args extraData = {});
    void AppendToList(const ListItems& listData, std::shared_ptr<Page> page);
    void NextPageCallFailed();
    void ClearAll(bool isDestroyPool);
    /// The object of the index-th view of a plain list; none for a recycling list.
    Ref<Object> GetItemAt(int index) const;
    /// Stacks the children of the content (static lists).
    void Reposition();

    bool IsScrolling() const override { return mScrolling; }
    void RemoveItem(std::shared_ptr<ListItemData> listItem) override;
    void RemoveAt(int index) override;

    const ListItemsPtr& ListViewData() const { return mListItemSourceData; }
    int TotalItems() const { return mListItemSourceData ? static_cast<int>(mListItemSourceData->size()) : 0; }
    float Spacing() const { return mSpacing; }
    int ScrollDirection() const { return direction; }
    bool QuickScroll() const { return isQuickScrollEnabled; }
    void SetQuickScroll(bool on) { isQuickScrollEnabled = on; }
    bool IsUpdating() const { return isUpdating; }
    int RecycledItemCount() const { return recycledItemCount; }
    const std::deque<ListViewInfo>& Views() const { return mScrollListItems; }
    const ManageObjectPool& Pool() const { return mObjectPool; }
    /// Start of row i along the axis, from the content's start.
    float FindItemPos(int index) const;
    /// The length along the axis that the first layout covers.
    float CalculateNumberOfItems();

    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    Task WaitUntilGUIRendered(ListItemsPtr rows, std::shared_ptr<Page> page, Args extras);
    void ProcessData();
    void OnScroll(Vec2 normalized);
    bool RequestNextPage();
    bool StepForward(float s);
    bool StepBackward(float s);
    void MoveFirstToEnd(const std::shared_ptr<ListItemData>& row);
    ListViewItem* TemplateFor(const ListItemData& row);
    ListViewItem* TemplateByKey(const std::string& type);
    float TemplateLength(const ListItemData& row) const;
    ListViewInfo NewListItem(int index, ListViewItem* tmpl);
    void SetData(const Ref<AssetParser>& comp, int index);
    void Retire(ListViewInfo& view);
    void ResizeContent();
    void SetContentSize(float length);
    void SetScrollMarginNext();
    void PlaceView(const Ref<Object>& view, float start);
    float StartOf(const Ref<Object>& view) const;
    float LengthOf(const Ref<Object>& view) const;
    float Along(Vec2 v) const;
    float ContentPosition() const;
    float Lead() const;
    float Trail() const;
    bool Horizontal() const;
    void RebindFromCurrentPlace();
    void FillWindow();

    Ref<ScrollView> mScrollRect;
    Ref<Object> mContentRect;
    Ref<Object> parentGoPoolList;
    std::deque<ListViewInfo> mScrollListItems;
    ListItemsPtr mListItemSourceData;
    std::shared_ptr<Page> mPage;
    Args mExtraData;
    ManageObjectPool mObjectPool;
    TaskHandle mCoroutine;
    float mSpacing = 0;
    float mScrollNextMargin = 0;
    float mWindow = 0;
    float prevPosition = 0;
    int recycledItemCount = 0;
    int direction = -1;
    bool isUpdating = false;
    bool isQuickScrollEnabled = false;
    bool mScrolling = false;
    bool mDead = false;
    Vec2 lastScrollPosition;
    Vec2 mHandledPosition;
};

} // namespace hv
