/*
 * Shows a scrollable list of data rows through pooled views laid end to end inside a scroll view's
 * content. SetList clears the list and lays it out at the end of the frame; with recycling on, it
 * builds just enough views to cover a window a little longer than the visible area. As the content
 * scrolls, OnScroll moves views from one end of that window to the other and binds them to new
 * rows, asking for the next page near the end. The window rests on shared state that has to change
 * together: view k in mScrollListItems stands for row recycledItemCount + k, and prevPosition is
 * the length already recycled before it. Operations that change rows rebind the views first and
 * then resize the content from the measured template sizes.
 */
#include "ui/lists/ListViewManager.h"
#include "app/core/AssetParser.h"
#include "engine/Log.h"
#include "engine/widgets/ScrollView.h"
#include "ui/lists/AbstractListViewAnimation.h"
#include "ui/lists/ListCells.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kNearEndForward = 0.7f;  // normalised position that counts as the end, content growing up or right
constexpr float kNearEndBackward = 0.3f; // likewise, content growing down or left
// Keeps a view from flipping back and forth: a forward step leaves prevPosition more than 2 below
// the scroll position, while StepBackward needs the scroll position to be below prevPosition.
constexpr float kMarginSlack = 2;        // a view recycles this far past its own length
} // namespace

// "coin:CoinRow:5:default" gives key "coin", prefab "CoinRow", amountToPool 5 and isDefault true.
// The default mark is read from the fourth part, so an amount has to come before it. Without a
// third part amountToPool keeps the value it already had.
void FieldTraits<ListViewItem>::Parse(std::string_view t, ListViewItem& out, FieldContext& ctx) {
    auto parts = fields::Split(t, ':');
    if (parts.size() < 2) ctx.Fail("a row template is 'key:template[:amount[:default]]': '" + std::string(t) + "'");
    out.key = std::string(fields::Trim(parts[0]));
    out.prefab = std::string(fields::Trim(parts[1]));
    if (parts.size() > 2) out.amountToPool = static_cast<int>(fields::ParseInt(parts[2], ctx));
    if (parts.size() > 3) out.isDefault = fields::Trim(parts[3]) == "default";
}

// The spacing field is a set-up value: OnCreated copies it into mSpacing, which the data-driven
// layout uses, while Reposition reads _spacing directly.
void ListViewManager::Describe(Class<ListViewManager>& c) {
    c.Field("isStaticList", &ListViewManager::isStaticList);
    c.Field("isRecycleViewEnabled", &ListViewManager::isRecycleViewEnabled);
    c.Field("spacing", &ListViewManager::_spacing);
    c.Field("paddingLeft", &ListViewManager::_paddingLeft);
    c.Field("paddingTop", &ListViewManager::_paddingTop);
    c.Field("paddingRight", &ListViewManager::_paddingRight);
    c.Field("paddingBottom", &ListViewManager::_paddingBottom);
    c.Field("rows", &ListViewManager::listViewItemConfig);
    c.Field("unidentifyTypeCanUseDefault", &ListViewManager::_UnidentifyTypeCanUseDefault);
    c.Field("useScrollWidthForAllTheItems", &ListViewManager::_UseScrollWidthForAllTheItems);
    c.Field("autoPaddingLeftSingleItemForView", &ListViewManager::_AutoPaddingLeftSingleItemForView);
    c.Field("defaultWidth", &ListViewManager::_DefaultWidth);
    c.Field("fitChildsToParent", &ListViewManager::FitChildsToParent);
    c.Field("fitSizeToChild", &ListViewManager::FitSizeToChild);
    c.Field("maxScrollViewSize", &ListViewManager::maxScrollViewSize);
    c.Field("minScrollViewSize", &ListViewManager::minScrollViewSize);
    c.Field("centerContent", &ListViewManager::centerContent);
    c.Field("shouldListenScrollingState", &ListViewManager::shouldListenScrollingState);
    c.Field("isAnimationRequiredVisibleItemIndex", &ListViewManager::isAnimationRequiredVisibleItemIndex);
    c.Field("animation", &ListViewManager::_AbstractListViewAnimation);
}
HV_COMPONENT(ListViewManager);

// ---- set-up ----------------------------------------------------------------------------------------------------

void ListViewManager::OnCreated() {
    mScrollRect = Get<ScrollView>();
    if (!mScrollRect) return; // inert
    mContentRect = mScrollRect->content;
    parentGoPoolList = mScrollRect->Viewport();
    if (!mContentRect || !parentGoPoolList) {
        // Clearing mScrollRect lets later operations test this one pointer to learn that the
        // content or viewport is absent too.
        mScrollRect = nullptr;
        return;
    }
    mScrollRect->onValueChanged.Add(Callback<Vec2>::Bind(this, &ListViewManager::OnScroll));
    mSpacing = _spacing;
    FillPool(mObjectPool, listViewItemConfig, parentGoPoolList);
    // A pivot at 0 along the axis means that rows run toward positive coordinates; any other pivot
    // counts as running toward negative ones. With a vertical pivot of 1 the direction is -1, and
    // a row starting at 100 is placed at y = -100.
    direction = std::abs(Along(mContentRect->Place().pivot)) < 1e-3f ? 1 : -1;
    // The starting position is taken as already seen, so that TrackScrollState does not report it
    // as movement.
    lastScrollPosition = mContentRect->Place().position;
}

void ListViewManager::OnLateFrame() {
    if (shouldListenScrollingState) TrackScrollState();
}

void ListViewManager::OnDestroyed() {
    // Set first, because the public operations test it and return. The tasks stop before the data
    // goes, so a layout still waiting for the end of the frame cannot run on a destroyed list.
    mDead = true;
    StopTasks();
    mScrollListItems.clear();
    mListItemSourceData.reset();
    mPage.reset();
}

// ---- owners' operations ----------------------------------------------------------------------------------------

void ListViewManager::SetList(ListItemsPtr listData, std::shared_ptr<Page> page, Args extraData) {
    if (isStaticList || mDead) return;
    // Clearing comes before the checks on the new data, so a null or empty list still removes the
    // rows on show.
    ClearAll(false);
    if (!mScrollRect || !listData || listData->empty() || listViewItemConfig.empty()) return;
    // Of two calls within one frame, the later one wins: the earlier layout is stopped before it
    // stores its rows.
    if (mCoroutine) StopTask(mCoroutine);
    mCoroutine = Start(WaitUntilGUIRendered(std::move(listData), std::move(page), std::move(extraData)), "layout");
}

// The parameters are taken by value because they must live in the coroutine's own frame across the
// wait. Until the wait ends the list has no source data, so an AppendToList made in between adds
// nothing.
Task ListViewManager::WaitUntilGUIRendered(ListItemsPtr rows, std::shared_ptr<Page> page, Args extras) {
    co_await EndOfFrame();
    mListItemSourceData = std::move(rows);
    mPage = std::move(page);
    mExtraData = std::move(extras);
    ProcessData();
}

void ListViewManager::AppendToList(const ListItems& listData, std::shared_ptr<Page> page) {
    if (isStaticList || mDead) return;
    // An empty batch is taken as the end of the paging: the held page is marked as ended, and
    // isUpdating is released so that scrolling works again.
    if (listData.empty() || !mListItemSourceData) {
        if (mPage) mPage->MarkEnd();
        isUpdating = false;
        return;
    }
    mPage = std::move(page);
    // Taken before the insert, as it is the index at which the new rows begin.
    int firstNew = TotalItems();
    mListItemSourceData->insert(mListItemSourceData->end(), listData.begin(), listData.end());
    // Nothing recycled while the request was out: move every view whose row has been fully passed.
    float s = std::abs(ContentPosition());
    // With rows of 100, no gaps or paddings, 5 views and 10 old rows, the window starts at row 5.
    // At scroll position 650, row 6 starts at 600, so row 5 has been passed and its view moves to
    // row 10; row 7 starts at 700, so the loop stops there.
    int f = std::max(recycledItemCount, 0);
    for (int i = 0; i < static_cast<int>(listData.size()) && !mScrollListItems.empty(); ++i) {
        if (f + i >= TotalItems() || FindItemPos(f + i + 1) > s) break;
        // Also covers the very last row: FindItemPos answers 0 for an index past the end, which
        // the test above would take for a passed row.
        if (recycledItemCount + static_cast<int>(mScrollListItems.size()) >= TotalItems()) break;
        MoveFirstToEnd((*mListItemSourceData)[static_cast<size_t>(firstNew) + static_cast<size_t>(i)]);
    }
    FillWindow();
    SetScrollMarginNext();
    ResizeContent();
    if (isAnimationRequiredVisibleItemIndex) SetVisibleItemDetailsForAnimation();
    // Released last, since OnScroll ignores events while it is set and should find the window and
    // the content size in agreement.
    isUpdating = false;
}

void ListViewManager::NextPageCallFailed() {
    isUpdating = false;
    if (mPage) mPage->MarkEnd();
}

void ListViewManager::ClearAll(bool isDestroyPool) {
    if (!mScrollRect) return;
    prevPosition = 0;
    recycledItemCount = 0;
    // The start of the list is normalised 0 when the content grows in the positive direction and 1
    // when it grows in the negative one.
    if (Horizontal())
        mScrollRect->SetHorizontalNormalized(direction == 1 ? 0.f : 1.f);
    else
        mScrollRect->SetVerticalNormalized(direction == 1 ? 0.f : 1.f);
    isUpdating = false;
    mScrollListItems.clear();
    if (mListItemSourceData) {
        mListItemSourceData.reset();
        mObjectPool.ClearAll(isDestroyPool);
    }
    SetContentSize(0);
    mPage.reset();
    mExtraData = {};
}

Ref<Object> ListViewManager::GetItemAt(int index) const {
    // In a recycling list a view changes its row while scrolling, so an index would not name a
    // lasting object; such a list answers null.
    if (isRecycleViewEnabled || index < 0 || index >= static_cast<int>(mScrollListItems.size())) return nullptr;
    return mScrollListItems[static_cast<size_t>(index)].rectTx;
}

// Lays out children that are already in the content, without any row data. It looks up the scroll
// view and direction itself, so it does not depend on OnCreated having run. With a top padding of
// 10, spacing 5, direction -1 and two children of 100, they land at y = -10 and -115, and the
// content is 215 long plus the bottom padding.
void ListViewManager::Reposition() {
    if (!isStaticList) return;
    mScrollRect = Get<ScrollView>();
    if (!mScrollRect || !mScrollRect->content) return;
    mContentRect = mScrollRect->content;
    direction = std::abs(Along(mContentRect->Place().pivot)) < 1e-3f ? 1 : -1;
    const Placement& content = mContentRect->Place();
    float p = Lead();
    auto children = mContentRect->Children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto& child = children[i];
        if (!child->ActiveSelf()) continue;
        Placement place = child->Place();
        // The child takes the content's pivot and anchors so that its position is measured from
        // the same edge as the running offset.
        place.pivot = content.pivot;
        place.anchorMin = content.anchorMin;
        place.anchorMax = content.anchorMax;
        child->SetPlacement(place);
        PlaceView(child, p);
        p += LengthOf(child);
        if (i + 1 < children.size()) p += _spacing; // an inactive last child still counts as one
    }
    SetContentSize(p + Trail());
}

void ListViewManager::RemoveAt(int index) {
    if (mDead || !mListItemSourceData || index < 0 || index >= TotalItems()) return;
    // The row leaves the data first, so that the views below are rebound or restacked against the
    // remaining rows. An index out of range is ignored.
    mListItemSourceData->erase(mListItemSourceData->begin() + index);
    if (!isRecycleViewEnabled) {
        // A plain list has a view a row: drop the row's view and close the gap.
        if (index < static_cast<int>(mScrollListItems.size())) {
            Retire(mScrollListItems[static_cast<size_t>(index)]);
            mScrollListItems.erase(mScrollListItems.begin() + index);
        }
        StackViews();
        return;
    }
    RebindFromCurrentPlace();
    ResizeContent();
}

// Rows are matched by pointer, not by content, and the first match alone is removed. That matters
// after DuplicateFirstAndLastItem, when one record stands in the list twice. The by-value
// parameter keeps the record alive while it is erased.
void ListViewManager::RemoveItem(std::shared_ptr<ListItemData> listItem) {
    if (!mListItemSourceData) return;
    auto& rows = *mListItemSourceData;
    auto it = std::find(rows.begin(), rows.end(), listItem);
    if (it != rows.end()) RemoveAt(static_cast<int>(it - rows.begin()));
}

// After rows went away: the views keep their places and show the rows of those places; views past the last row
// are retired, and the window slides back when it runs past the end.
void ListViewManager::RebindFromCurrentPlace() {
    int rows = TotalItems();
    // With 10 rows, 5 views and 5 recycled rows, removing one row slides the window back to row 4
    // and all views stay in use. If just 3 rows remain, the window slides to 0 and the next loop
    // retires two views.
    while (!mScrollListItems.empty() && recycledItemCount > 0 &&
           recycledItemCount + static_cast<int>(mScrollListItems.size()) > rows)
        --recycledItemCount;
    // At row 0 this is 0 and not the leading padding, because MoveFirstToEnd adds that padding
    // itself on the first step.
    prevPosition = recycledItemCount == 0 ? 0 : FindItemPos(recycledItemCount);
    while (static_cast<int>(mScrollListItems.size()) > std::max(rows - recycledItemCount, 0)) {
        Retire(mScrollListItems.back());
        mScrollListItems.pop_back();
    }
    for (size_t k = 0; k < mScrollListItems.size(); ++k) {
        int r = recycledItemCount + static_cast<int>(k);
        auto& row = (*mListItemSourceData)[static_cast<size_t>(r)];
        auto& view = mScrollListItems[k];
        // A view can be rebound to a row of its own type; a row of another type needs a view from
        // its own template.
        if (view.listViewType != row->lType) {
            Retire(view);
            view = NewListItem(r, TemplateFor(*row));
        } else {
            SetData(view.comp, r);
        }
        PlaceView(view.rectTx, FindItemPos(r));
    }
    SetScrollMarginNext();
}

// A short first page leaves the window part empty: views for the new rows fill it up.
void ListViewManager::FillWindow() {
    // New views continue from the last one, so without any view there is nothing to build on. For
    // a window of 500 and three views of 100 without spacing, two more are added, provided the
    // rows exist.
    if (!isRecycleViewEnabled || mScrollListItems.empty()) return;
    float covered = 0;
    for (auto& v : mScrollListItems)
        covered += LengthOf(v.rectTx) + mSpacing;
    while (covered < mWindow) {
        int r = recycledItemCount + static_cast<int>(mScrollListItems.size());
        if (r >= TotalItems()) return;
        auto& last = mScrollListItems.back().rectTx;
        float start = StartOf(last) + LengthOf(last) + mSpacing;
        auto view = NewListItem(r, TemplateFor(*(*mListItemSourceData)[static_cast<size_t>(r)]));
        if (!view.rectTx) return;
        PlaceView(view.rectTx, start);
        covered += LengthOf(view.rectTx) + mSpacing;
        mScrollListItems.push_back(std::move(view));
    }
}

// ---- layout ----------------------------------------------------------------------------------------------------

float ListViewManager::CalculateNumberOfItems() {
    // Returns a length, not a count, and stores each template's sample size for TemplateLength.
    // Longest row 100 in a view of 350 gives 100 * (4 + 2) = 600: the rows that cover the view
    // plus two spare ones, so that views can move before a gap shows.
    float maxLen = 0, maxWidth = 0;
    for (auto& t : listViewItemConfig) {
        auto sample = mObjectPool.GetObjectFromPool(t);
        Vec2 size = sample->Place().size;
        t.width = size.x;
        t.height = size.y;
        maxLen = std::max(maxLen, Horizontal() ? t.width : t.height);
        maxWidth = std::max(maxWidth, t.width);
    }
    float view = Along(Obj().Place().size);
    // The laid-out rectangle is preferred because, with stretched anchors, the placement's size is
    // a difference from the parent's span and not a length.
    if (Obj().LocalRect().w > 0) view = Horizontal() ? Obj().LocalRect().w : Obj().LocalRect().h;
    // A view wider or narrower than designed, with room for a single row: that row sits in the middle.
    float width = ViewWidth();
    Vec2 anchorMax = Obj().Place().anchorMax;
    bool stretchedRight = anchorMax.x == 1 && (anchorMax.y == 1 || anchorMax.y == 0);
    // In a view of 500, a widest row of 300 fits once and gets a left padding of 100; a row of 200
    // fits twice and leaves the padding alone.
    if (_DefaultWidth > 0 && Horizontal() && _AutoPaddingLeftSingleItemForView &&
        std::fabs(_DefaultWidth - width) > 0.5f && maxWidth > 0 && maxWidth < width && stretchedRight &&
        std::floor(width / maxWidth) == 1)
        _paddingLeft = (width - maxWidth) * 0.5f;
    // A window of 0 makes ProcessData stop after the first view it builds in a recycling list.
    if (maxLen <= 0 || view <= 0) return 0;
    float q = maxLen <= view ? view / maxLen : maxLen / view;
    return maxLen * (std::ceil(q) + 2);
}

void ListViewManager::ProcessData() {
    if (mDead || !mListItemSourceData) return;
    // Has to run before the first position is read, since it may change the left padding that
    // FindItemPos(0) returns.
    float window = CalculateNumberOfItems();
    mWindow = window;
    float p = FindItemPos(0);
    mScrollListItems.clear();
    float total = 0;
    for (int i = 0; i < TotalItems(); ++i) {
        auto& row = *(*mListItemSourceData)[static_cast<size_t>(i)];
        auto* tmpl = TemplateFor(row);
        // A row that no template can draw gets no view here, and TemplateLength counts it as 0
        // long.
        if (!tmpl) continue;
        auto view = NewListItem(i, tmpl);
        if (!view.rectTx) continue;
        Vec2 size = view.rectTx->Place().size;
        // The bound view may differ in size from the sample, so its size replaces the template's.
        // Positions and content length use one size per template, which means rows sharing a
        // template are expected to be equally long.
        tmpl->width = size.x;
        tmpl->height = size.y;
        if (!mScrollListItems.empty()) p += LengthOf(mScrollListItems.back().rectTx) + mSpacing;
        PlaceView(view.rectTx, p);
        float length = LengthOf(view.rectTx);
        mScrollListItems.push_back(std::move(view));
        // A plain list goes on to build a view for each drawable row. A recycling one stops when
        // the window is covered: for a window of 600, rows of 100 and spacing 10, the total
        // reaches 650 at the sixth view.
        if (!isRecycleViewEnabled) continue;
        total += length + (i > 0 ? mSpacing : 0);
        if (total >= window) break;
    }
    SetScrollMarginNext();
    ResizeContent();
    if (isAnimationRequiredVisibleItemIndex) SetVisibleItemDetailsForAnimation();
}

// Start of a row, as a positive distance from the start of the content: with a leading padding of
// 20, spacing 10 and rows of 100, row 3 starts at 20 + 30 + 300 = 350. An index out of range gives
// 0, which is not the start of row 0 when there is padding. The cost grows with the index.
float ListViewManager::FindItemPos(int index) const {
    if (index >= TotalItems() || index < 0) return 0;
    float pos = Lead() + mSpacing * static_cast<float>(index);
    for (int i = 0; i < index; ++i)
        pos += TemplateLength(*(*mListItemSourceData)[static_cast<size_t>(i)]);
    return pos;
}

// An exact key wins over the default template wherever it stands in the configuration. The result
// is a mutable pointer because ProcessData writes measured sizes through it.
ListViewItem* ListViewManager::TemplateByKey(const std::string& type) {
    for (auto& t : listViewItemConfig)
        if (t.key == type) return &t;
    if (!_UnidentifyTypeCanUseDefault) return nullptr;
    for (auto& t : listViewItemConfig)
        if (t.isDefault) return &t;
    return nullptr;
}

ListViewItem* ListViewManager::TemplateFor(const ListItemData& row) {
    if (row.lType.empty()) return listViewItemConfig.empty() ? nullptr : &listViewItemConfig.front();
    return TemplateByKey(row.lType);
}

// A row without a type is drawn by the first template, so it takes that template's room as well: otherwise the
// content is too short and rows placed from their starts overlap.
float ListViewManager::TemplateLength(const ListItemData& row) const {
    // The cast is for the lookup alone; nothing is changed through the pointer here.
    auto* tmpl = const_cast<ListViewManager*>(this)->TemplateFor(row);
    if (!tmpl) return 0;
    if (FitChildsToParent && Horizontal()) return ChildSizeToFitParent();
    return Horizontal() ? tmpl->width : tmpl->height;
}

// Returns an empty info when no template fits, so callers have to allow for a null rectTx.
ListViewInfo ListViewManager::NewListItem(int index, ListViewItem* tmpl) {
    auto& row = *(*mListItemSourceData)[static_cast<size_t>(index)];
    if (!tmpl) tmpl = TemplateByKey(row.lType);
    if (!tmpl) return {};
    auto object = mObjectPool.GetObjectFromPool(*tmpl);
    object->SetParent(mContentRect, false);
    const Placement& content = mContentRect->Place();
    Placement p = object->Place();
    // Sharing the content's pivot and anchors makes PlaceView's offsets count from the content's
    // starting edge. This comes before the sizing, because FitToView looks at the anchors.
    p.pivot = content.pivot;
    p.anchorMin = content.anchorMin;
    p.anchorMax = content.anchorMax;
    object->SetPlacement(p);
    if (_UseScrollWidthForAllTheItems) FitToView(object);
    if (FitChildsToParent && Horizontal()) object->SetSize({ChildSizeToFitParent(), object->Place().size.y});
    object->SetActive(true);
    // Records the row's type and not the template's key, so that a view drawn by the default
    // template is later compared by the type it really shows.
    ListViewInfo info{object->Get<AssetParser>(), object, row.lType};
    SetData(info.comp, index);
    return info;
}

// The list hands itself over as the target, which is how a row's handler can ask for IsScrolling
// or its own removal. The extra data is the same for all rows.
void ListViewManager::SetData(const Ref<AssetParser>& comp, int index) {
    BindRow(comp, *this, (*mListItemSourceData)[static_cast<size_t>(index)], mExtraData);
}

// The object stays a child of the content but inactive, which is why walks over the children skip
// inactive ones.
void ListViewManager::Retire(ListViewInfo& view) {
    if (view.rectTx) view.rectTx->SetActive(false);
}

void ListViewManager::ResizeContent() {
    int rows = TotalItems();
    // Without this case an empty list would be given both paddings less one spacing.
    if (rows == 0) {
        SetContentSize(0);
        return;
    }
    float total = 0;
    for (auto& row : *mListItemSourceData)
        total += TemplateLength(*row);
    // Counts all rows, including those without a view at the moment, so the scroll range fits the
    // whole data. Four rows of 100 with spacing 10 and paddings of 20 at both ends give 470.
    SetContentSize(total + mSpacing * static_cast<float>(rows - 1) + Lead() + Trail());
}

void ListViewManager::SetContentSize(float length) {
    if (!mContentRect) return;
    // FitToView also sets the length along the axis, so it has to come before the real length is
    // written.
    if (_UseScrollWidthForAllTheItems) FitToView(mContentRect);
    Vec2 size = mContentRect->Place().size;
    if (Horizontal())
        size.x = length;
    else
        size.y = length;
    mContentRect->SetSize(size);
    if (Horizontal()) FitViewToContent();
}

// Rows sharing a horizontal view: each gets an equal part of what the paddings and gaps leave.
float ListViewManager::ChildSizeToFitParent() const {
    int rows = TotalItems();
    if (!FitChildsToParent || rows == 0) return 0;
    // A view of 500 with paddings of 20, spacing 10 and five rows leaves 500 - 40 - 40 = 420, so
    // each row gets 84.
    return (ViewWidth() - Lead() - Trail() - mSpacing * static_cast<float>(rows - 1)) / static_cast<float>(rows);
}

void ListViewManager::FitViewToContent() {
    float content = mContentRect->Place().size.x;
    float width = ViewWidth();
    if (centerContent && content > 0 && content < width) {
        // Content of 300 in a view of 500 narrows the view to 300 and moves its left edge by 100,
        // half of the space left over.
        SetViewWidth(content, (width - content) * 0.5f);
        if (mScrollRect) mScrollRect->elastic = false; // the narrowed view no longer springs past its ends
    }
    if (!FitSizeToChild) return;
    float fitted = content;
    // A limit of 0 or less is treated as not set.
    if (maxScrollViewSize > 0 && fitted > maxScrollViewSize)
        fitted = maxScrollViewSize;
    else if (minScrollViewSize > 0 && fitted < minScrollViewSize)
        fitted = minScrollViewSize;
    // ViewWidth is read again because centring may just have changed it. Going from 500 to 300
    // around a pivot of 0.5 shifts the left edge by 100, which leaves the pivot where it was.
    SetViewWidth(fitted, -Obj().Place().pivot.x * (fitted - ViewWidth())); // around its pivot
}

// Worked out from the placement rather than the last layout, so that a change made in this frame counts.
float ListViewManager::ViewWidth() const {
    const Placement& p = Obj().Place();
    // Equal anchors mean that size.x is the width itself. Otherwise it is added to the spanned
    // part of the parent: a parent of 1000, anchors 0 to 1 and size.x of -200 make 800.
    if (p.anchorMin.x == p.anchorMax.x) return p.size.x;
    auto parent = Obj().Parent();
    float span = parent ? parent->LocalRect().w * (p.anchorMax.x - p.anchorMin.x) : 0;
    return span + p.size.x;
}

// The view takes `width`; its left edge moves right by `shift` (its right edge follows from the width).
void ListViewManager::SetViewWidth(float width, float shift) {
    Object& view = Obj();
    Placement p = view.Place();
    float d = width - ViewWidth();
    if (std::fabs(d) < 1e-3f) return;
    // Adding the difference, and not assigning the width, is right for fixed and stretched anchors
    // alike.
    p.size.x += d;
    p.position.x += shift + p.pivot.x * d;
    view.SetPlacement(p);
}

void ListViewManager::SetScrollMarginNext() {
    if (mScrollListItems.empty()) return;
    // Scroll distance beyond prevPosition at which the first view may be recycled. With rows of
    // 100, spacing 10 and a leading padding of 20 it is 132 at the start of the list and 112
    // afterwards, as prevPosition includes the padding from then on.
    mScrollNextMargin = LengthOf(mScrollListItems.front().rectTx) + mSpacing + kMarginSlack;
    if (recycledItemCount == 0) mScrollNextMargin += Lead();
}

// ---- scrolling -------------------------------------------------------------------------------------------------

void ListViewManager::OnScroll(Vec2 normalized) {
    // While a page is awaited or GoToPage has taken over the window, the views must not be moved
    // from here.
    if (mDead || isUpdating || isQuickScrollEnabled || mScrollListItems.empty()) return;
    Vec2 position = mContentRect->Place().position;
    if (Horizontal())
        position.x = std::nearbyint(position.x);
    else
        position.y = std::nearbyint(position.y);
    if (position != mContentRect->Place().position) mContentRect->SetPosition(position);
    float at = Horizontal() ? normalized.x : normalized.y;
    bool nearEnd = direction == 1 ? at >= kNearEndForward : at <= kNearEndBackward;
    if (!isRecycleViewEnabled) return;
    if (nearEnd && RequestNextPage()) return; // the callback may have destroyed this list: nothing follows
    // A fling can pass several rows in one frame: catch up in one go so that every place shows its row.
    float s = std::abs(ContentPosition());
    // Bounds both loops together, so the catching up ends even if the step conditions keep
    // holding.
    size_t guard = mScrollListItems.size() + static_cast<size_t>(TotalItems());
    bool forward = false;
    while (guard-- > 0 && StepForward(s))
        forward = true;
    if (!forward)
        while (guard-- > 0 && StepBackward(s)) {
        }
    // The last row may have come into view just now, at a standstill at the end: ask now, as no event may follow.
    if (nearEnd && forward) RequestNextPage();
}

// Asks for more when the window has reached the last loaded row and the page has more to give;
// returns whether it asked.
bool ListViewManager::RequestNextPage() {
    int shownEnd = recycledItemCount + static_cast<int>(mScrollListItems.size());
    if (!mPage || !mPage->HasMore() || shownEnd != TotalItems()) return false;
    // Set before the callback, which may answer at once through AppendToList and clear it; setting
    // it afterwards would block scrolling. It stays set until AppendToList, NextPageCallFailed or
    // ClearAll clears it.
    isUpdating = true;
    if (listViewEndCallback) listViewEndCallback(mPage->NextPage);
    return true;
}

bool ListViewManager::StepForward(float s) {
    int shownEnd = recycledItemCount + static_cast<int>(mScrollListItems.size());
    float pos = ContentPosition();
    // The scroll distance is an absolute value, so pulling the content past its start would look
    // like progress. With direction 1, a position of +150 is such a pull and recycles nothing.
    bool towardEnd = direction == 1 ? pos < 0 : pos >= 0;
    if (!(s - prevPosition > mScrollNextMargin) || shownEnd == TotalItems() || !towardEnd) return false;
    MoveFirstToEnd((*mListItemSourceData)[static_cast<size_t>(shownEnd)]);
    return true;
}

void ListViewManager::MoveFirstToEnd(const std::shared_ptr<ListItemData>& row) {
    // Worked out before the front view is taken off, as the row after the window depends on the
    // full count of views.
    int r = recycledItemCount + static_cast<int>(mScrollListItems.size());
    ListViewInfo view = std::move(mScrollListItems.front());
    mScrollListItems.pop_front();
    float firstLength = LengthOf(view.rectTx);
    float start = mScrollListItems.empty()
                      ? FindItemPos(r)
                      : StartOf(mScrollListItems.back().rectTx) + LengthOf(mScrollListItems.back().rectTx) + mSpacing;
    // The leading padding is added once, when row 0 leaves the window. This has to read
    // recycledItemCount before it is increased below.
    prevPosition += firstLength + mSpacing + (recycledItemCount == 0 ? Lead() : 0);
    if (view.listViewType == row->lType) {
        SetData(view.comp, r);
    } else {
        Retire(view);
        view = NewListItem(r, TemplateFor(*row));
    }
    PlaceView(view.rectTx, start);
    // Keeps the sibling order equal to the row order, which SetVisibleItemDetailsForAnimation
    // relies on when it stops at the first child past the view.
    if (view.rectTx) view.rectTx->SetAsLastSibling();
    mScrollListItems.push_back(std::move(view));
    ++recycledItemCount;
    SetScrollMarginNext();
}

// The mirror of a forward step: the last view goes in front and shows the row just before the
// window. With the first view starting at 350, a row of 100 and spacing 10, it is placed at 240.
bool ListViewManager::StepBackward(float s) {
    if (!(s < prevPosition) || recycledItemCount < 1) return false;
    --recycledItemCount;
    int r = recycledItemCount;
    auto& row = (*mListItemSourceData)[static_cast<size_t>(r)];
    float padding = recycledItemCount == 0 ? Lead() : 0;
    ListViewInfo view = std::move(mScrollListItems.back());
    mScrollListItems.pop_back();
    if (view.listViewType != row->lType) {
        Retire(view);
        view = NewListItem(r, TemplateFor(*row));
    }
    float length = TemplateLength(*row);
    float start =
        StartOf(mScrollListItems.empty() ? view.rectTx : mScrollListItems.front().rectTx) - (length + mSpacing);
    // When the moved view was the only one, no neighbour is left to measure from.
    if (mScrollListItems.empty()) start = FindItemPos(r);
    // Undoes exactly what the forward step added, so that prevPosition returns to 0 with row 0:
    // 130 - (20 + 100 + 10) for a leading padding of 20.
    prevPosition -= padding + length + mSpacing;
    PlaceView(view.rectTx, start);
    SetData(view.comp, r);
    if (view.rectTx) view.rectTx->SetSiblingIndex(0);
    mScrollListItems.push_front(std::move(view));
    SetScrollMarginNext();
    return true;
}

// ---- in-place edits -------------------------------------------------------------------------------------------

void ListViewManager::UpdateToList(ListItemsPtr listData, std::shared_ptr<Page> page, Args extraData) {
    // Replaces the rows and keeps the scroll position. Null or empty data is ignored here, unlike
    // in SetList, where it clears the list.
    if (mDead || !listData || listData->empty()) return;
    // A layout still waiting would otherwise overwrite these rows at the end of the frame.
    if (mCoroutine) StopTask(mCoroutine);
    if (TotalItems() == 0) {
        SetList(std::move(listData), std::move(page), std::move(extraData));
        return;
    }
    if (page) {
        LogInfo("ui", "call method AppendToList to append to the existing list!");
        return;
    }
    mExtraData = std::move(extraData);
    mListItemSourceData = std::move(listData);
    // The window stays where it stands: each view shows the row of its own place, not the row of its index.
    RebindFromCurrentPlace();
    if (!isRecycleViewEnabled) {
        while (static_cast<int>(mScrollListItems.size()) < TotalItems()) {
            int r = static_cast<int>(mScrollListItems.size());
            auto view = NewListItem(r, TemplateFor(*(*mListItemSourceData)[static_cast<size_t>(r)]));
            if (!view.rectTx) break;
            PlaceView(view.rectTx, FindItemPos(r));
            mScrollListItems.push_back(std::move(view));
        }
    } else if (mScrollListItems.empty()) {
        ProcessData();
        return;
    }
    FillWindow();
    SetScrollMarginNext();
    ResizeContent();
}

void ListViewManager::UpdateItemWithExtraData(int index, const Args& data) {
    if (mDead || data.Empty()) return;
    // The new values join the extra data shared by all rows, even when the given row has no view.
    // Other rows receive them the next time they are bound.
    for (auto& extra : data)
        mExtraData.Add(extra);
    // Turns a row index into a view index: with 5 rows recycled, row 7 is view 2.
    int k = index - recycledItemCount;
    if (!mListItemSourceData || k < 0 || k >= static_cast<int>(mScrollListItems.size())) return;
    SetData(mScrollListItems[static_cast<size_t>(k)].comp, index);
}

// ---- pager support -------------------------------------------------------------------------------------------

float ListViewManager::ScrollEndPosition() const {
    if (!mContentRect) return 0;
    float view = Horizontal() ? Obj().LocalRect().w : Obj().LocalRect().h;
    // The distance the content can travel: content of 1000 in a view of 300 gives 700. It is
    // negative when the content is shorter than the view.
    return Along(mContentRect->Place().size) - view;
}

float ListViewManager::SnapMargin(int snapIndex, int numberOfItemsToSnap) const {
    int rows = TotalItems();
    if (rows == 0 || numberOfItemsToSnap < 1) return 0;
    int n = numberOfItemsToSnap;
    // Index of the last page, with a partly filled page counted: 10 rows in pages of 3 give 3. For
    // snapIndex 2, the first 6 rows of 100 and 6 gaps of 10 give 660. Later pages are clamped to
    // the last, and index 0 gives 0.
    int last = (rows + n - 1) / n - 1;
    int m = std::min(last, snapIndex);
    float sum = 0;
    float trail = snapIndex >= last ? (Horizontal() ? _paddingRight : _paddingTop) : 0;
    for (int i = 0; m > 0 && i < std::min(n * m, rows); ++i)
        sum += TemplateLength(*(*mListItemSourceData)[static_cast<size_t>(i)]) + trail;
    if (m > 0) sum += mSpacing * static_cast<float>(n * m);
    return sum;
}

void ListViewManager::GoToPage(int pageIndex, int numberOfItemsToSnap) {
    if (mDead) return;
    // From here on OnScroll leaves the window alone, as this method places the views itself. It
    // does not move the content.
    isQuickScrollEnabled = true;
    int rows = TotalItems();
    if (pageIndex >= rows || mScrollListItems.empty()) return;
    int start = pageIndex <= 0 ? 0 : pageIndex * numberOfItemsToSnap - 1;
    int views = static_cast<int>(mScrollListItems.size());
    // The window starts a little before the page, so that rows ahead of it are ready. Page 2 of 3
    // rows each, with 20 rows and 6 views, gives start 5 and first 4. Near the end it is held at
    // row 14, so that all 6 views have a row.
    int first = start > rows - views ? rows - views : std::max(start - 1, 0);
    first = std::max(first, 0);
    recycledItemCount = first;
    prevPosition = first == 0 ? 0 : FindItemPos(first);
    float p = FindItemPos(first);
    for (size_t k = 0; k < mScrollListItems.size(); ++k) {
        int r = first + static_cast<int>(k);
        if (r >= rows) break;
        auto& row = *(*mListItemSourceData)[static_cast<size_t>(r)];
        auto* tmpl = TemplateFor(row);
        auto& view = mScrollListItems[k];
        if (tmpl && view.listViewType == tmpl->key) {
            SetData(view.comp, r);
        } else {
            Retire(view);
            view = NewListItem(r, tmpl);
        }
        PlaceView(view.rectTx, p);
        if (view.rectTx) view.rectTx->SetAsLastSibling();
        p += LengthOf(view.rectTx) + mSpacing;
    }
    SetScrollMarginNext();
}

void ListViewManager::DuplicateFirstAndLastItem() {
    if (mDead || !mListItemSourceData || mListItemSourceData->empty()) return;
    if (_AutoPaddingLeftSingleItemForView) _paddingRight = _paddingLeft;
    // Both pointers are copied before the inserts, which change what front and back refer to. Rows
    // A B C become C A B C A.
    auto first = mListItemSourceData->front();
    auto last = mListItemSourceData->back();
    // The copies are the same records: the rows become last, all rows, first.
    mListItemSourceData->insert(mListItemSourceData->begin(), last);
    mListItemSourceData->push_back(first);
    if (isRecycleViewEnabled) {
        // The window stays where it is and shows the rows of its places again.
        RebindFromCurrentPlace();
        FillWindow();
        ResizeContent();
        return;
    }
    // The data already holds the copies, so index 0 and the last index name them. Both views are
    // placed by StackViews once they are in the deque.
    auto head = NewListItem(0, nullptr);
    if (head.rectTx) head.rectTx->SetSiblingIndex(0);
    mScrollListItems.push_front(std::move(head));
    auto tail = NewListItem(TotalItems() - 1, nullptr);
    if (tail.rectTx) tail.rectTx->SetAsLastSibling();
    mScrollListItems.push_back(std::move(tail));
    StackViews();
}

// ---- scrolling state and visible rows ------------------------------------------------------------------------

bool ListViewManager::IsScrolling() const {
    if (!shouldListenScrollingState)
        LogInfo("ui", "enable shouldListenScrollingState from inspector for listen scroll state");
    return mScrolling;
}

// Compares the content's position with that of the previous call. The animation hears true on each
// call that finds movement, and false once, on the first call that finds none; the visible rows
// are then worked out again if wanted.
void ListViewManager::TrackScrollState() {
    if (!mContentRect) return;
    Vec2 now = mContentRect->Place().position;
    if (mScrolling && now == lastScrollPosition) {
        mScrolling = false;
        if (_AbstractListViewAnimation) _AbstractListViewAnimation->ListViewScrollState(false);
        if (isAnimationRequiredVisibleItemIndex) SetVisibleItemDetailsForAnimation();
        return;
    }
    if (now == lastScrollPosition) return;
    mScrolling = true;
    if (_AbstractListViewAnimation) _AbstractListViewAnimation->ListViewScrollState(true);
    lastScrollPosition = now;
}

void ListViewManager::SetVisibleItemDetailsForAnimation() {
    if (!mContentRect) return;
    float s = std::abs(ContentPosition());
    float view = Horizontal() ? Obj().LocalRect().w : Obj().LocalRect().h;
    float end = s + view;
    int start = -1, last = -1;
    std::vector<Ref<Object>> visible;
    for (auto& child : mContentRect->Children()) {
        if (!child->ActiveSelf()) continue;
        float c = std::abs(Along(child->Place().position));
        float length = LengthOf(child);
        if (start < 0) {
            // Skips views that lie wholly before the visible part. At scroll position 250 in a
            // view of 300, with rows of 100 and spacing 10, the visible ones are those starting at
            // 220, 330 and 440.
            if (s > c + length - mSpacing) continue;
            start = child->SiblingIndex();
        } else if (end < mSpacing + c) {
            break;
        }
        last = child->SiblingIndex();
        visible.push_back(child);
    }
    // These are sibling indices, not row indices, and both fall back to 0 when nothing is visible.
    mVisibleStart = std::max(start, 0);
    mVisibleEnd = std::max(last, 0);
    if (_AbstractListViewAnimation) _AbstractListViewAnimation->AnimateListView(visible);
    LogDebug("ui", "Visible Start Index :{} Visible End Index :{}", mVisibleStart, mVisibleEnd);
}

// ---- geometry --------------------------------------------------------------------------------------------------

bool ListViewManager::Horizontal() const { return mScrollRect && mScrollRect->horizontal; }
float ListViewManager::Along(Vec2 v) const { return Horizontal() ? v.x : v.y; }
float ListViewManager::ContentPosition() const { return mContentRect ? Along(mContentRect->Place().position) : 0; }
float ListViewManager::Lead() const { return Horizontal() ? _paddingLeft : _paddingTop; }
float ListViewManager::Trail() const { return Horizontal() ? _paddingRight : _paddingBottom; }
float ListViewManager::LengthOf(const Ref<Object>& view) const { return view ? Along(view->Place().size) : 0; }
// The inverse of PlaceView along the axis: with direction -1, a view at -110 starts at 110.
float ListViewManager::StartOf(const Ref<Object>& view) const {
    return view ? Along(view->Place().position) * static_cast<float>(direction) : 0;
}

// Rows as large as the view: the object takes the view's length along the axis, and across it as well unless it
// stretches with its parent there.
void ListViewManager::FitToView(const Ref<Object>& object) const {
    if (!object) return;
    Vec2 view = Obj().Size();
    const Placement& p = object->Place();
    Vec2 size = p.size;
    if (Horizontal()) {
        size.x = view.x;
        // Between differing anchors the size is relative to the parent's span, so the view's own
        // length would be wrong there.
        if (p.anchorMin.y == p.anchorMax.y) size.y = view.y;
    } else {
        size.y = view.y;
        if (p.anchorMin.x == p.anchorMax.x) size.x = view.x;
    }
    object->SetSize(size);
}

// Uses the views' real lengths, not the template sizes, and so closes gaps after a view was added
// or dropped.
void ListViewManager::StackViews() {
    float p = Lead();
    for (auto& view : mScrollListItems) {
        PlaceView(view.rectTx, p);
        p += LengthOf(view.rectTx) + mSpacing;
    }
    ResizeContent();
}

// Takes a start as a positive distance and applies the direction here, so the other methods can
// reckon without signs. A null view is ignored, which covers rows for which NewListItem found no
// template.
void ListViewManager::PlaceView(const Ref<Object>& view, float start) {
    if (!view) return;
    float d = static_cast<float>(direction);
    view->SetPosition(Horizontal() ? Vec2{start * d, -_paddingTop} : Vec2{_paddingLeft, start * d});
}

} // namespace hv
