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
// - In-place edits (UpdateToList, RemoveAt) keep the window where it stands: afterwards the views show the rows of
//   their places again. A row handler may remove its own row from inside its callback.
// - A pager moves the list through GoToPage/SnapMargin and turns QuickScroll on while it travels; no view is
//   recycled meanwhile.
// - Drags across the list's axis are not taken by its scroll view, so they reach a scroll view around it.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "ui/lists/ListItemData.h"
#include "ui/lists/ListViewEvents.h"
#include "ui/lists/ListViewItem.h"
#include "ui/lists/ManageObjectPool.h"
#include <deque>

namespace hv {

class AbstractListViewAnimation;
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
    /// Every row, and the content, take the scroll view's size.
    bool _UseScrollWidthForAllTheItems = false;
    bool _AutoPaddingLeftSingleItemForView = false;
    /// Design width of the list: with _AutoPaddingLeftSingleItemForView, a horizontal list whose view has another
    /// width and room for one row only centres that row by its left padding.
    float _DefaultWidth = 0;
    /// Rows of a horizontal list share the view's width equally.
    bool FitChildsToParent = false;
    /// A horizontal list's view takes its content's width, within the two bounds (0: no bound).
    bool FitSizeToChild = false;
    float maxScrollViewSize = 0, minScrollViewSize = 0;
    /// A horizontal list narrower than its view is centred by narrowing the view on both sides.
    bool centerContent = false;
    /// Track whether the content moves, every frame, and tell the row animation.
    bool shouldListenScrollingState = false;
    /// Work out the visible rows for the row animation after a layout, an append and when scrolling stops.
    bool isAnimationRequiredVisibleItemIndex = false;
    Ref<AbstractListViewAnimation> _AbstractListViewAnimation;
    /// The owner's next-page request, given the page to ask for.
    Callback<int> listViewEndCallback;

    void SetList(ListItemsPtr listData, std::shared_ptr<Page> page = nullptr, Args extraData = {});
    void AppendToList(const ListItems& listData, std::shared_ptr<Page> page);
    void NextPageCallFailed();
    void ClearAll(bool isDestroyPool);
    /// The object of the index-th view of a plain list; none for a recycling list.
    Ref<Object> GetItemAt(int index) const;
    /// Stacks the active children of the content one after another (static lists only).
    void Reposition();

    /// Replaces the rows in place: the views stay where they are and show the rows of their places.
    void UpdateToList(ListItemsPtr listData, std::shared_ptr<Page> page = nullptr, Args extraData = {});
    /// Adds extra values for every row bound from now on, and rebinds row `index` when it is shown.
    void UpdateItemWithExtraData(int index, const Args& data);
    /// Lays the window out at page `pageIndex` of `numberOfItemsToSnap` rows, for a pager; turns QuickScroll on.
    void GoToPage(int pageIndex, int numberOfItemsToSnap);
    /// Offset along the axis of the start of page `snapIndex`.
    float SnapMargin(int snapIndex, int numberOfItemsToSnap) const;
    /// Puts a copy of the last row before the first and of the first after the last (endless carousels); the copies
    /// are the same records.
    void DuplicateFirstAndLastItem();
    /// The largest scroll offset: the content's length less the view's.
    float ScrollEndPosition() const;
    int VisibleItemStartIndex() const { return mVisibleStart; }
    int VisibleItemEndIndex() const { return mVisibleEnd; }

    bool IsScrolling() const override;
    void RemoveItem(std::shared_ptr<ListItemData> listItem) override;
    void RemoveAt(int index) override;

    const ListItemsPtr& ListViewData() const { return mListItemSourceData; }
    int TotalItems() const { return mListItemSourceData ? static_cast<int>(mListItemSourceData->size()) : 0; }
    float Spacing() const { return mSpacing; }
    int ScrollDirection() const { return direction; }
    bool QuickScroll() const { return isQuickScrollEnabled; }
    void SetQuickScroll(bool on) { isQuickScrollEnabled = on; }
    bool IsUpdating() const { return isUpdating; }
    /// A SetList waits for the end of its frame to lay its rows out.
    bool LayoutPending() const { return mCoroutine.IsRunning(); }
    int RecycledItemCount() const { return recycledItemCount; }
    const std::deque<ListViewInfo>& Views() const { return mScrollListItems; }
    const ManageObjectPool& Pool() const { return mObjectPool; }
    /// Start of row i along the axis, from the content's start.
    float FindItemPos(int index) const;
    /// The length along the axis that the first layout covers.
    float CalculateNumberOfItems();
    Ref<ScrollView> ScrollRect() const { return mScrollRect; }
    Ref<Object> Content() const { return mContentRect; }
    bool Horizontal() const;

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
    /// Places the views one after another from the lead, with the spacing between them, and fits the content.
    void StackViews();
    void FitToView(const Ref<Object>& object) const;
    float ChildSizeToFitParent() const;
    void FitViewToContent();
    float ViewWidth() const;
    void SetViewWidth(float width, float shift);
    float StartOf(const Ref<Object>& view) const;
    float LengthOf(const Ref<Object>& view) const;
    float Along(Vec2 v) const;
    float ContentPosition() const;
    float Lead() const;
    float Trail() const;
    void RebindFromCurrentPlace();
    void SetVisibleItemDetailsForAnimation();
    void TrackScrollState();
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
    int mVisibleStart = 0;
    int mVisibleEnd = 0;
};

} // namespace hv
