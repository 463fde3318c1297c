/*
 * Builds items from templates under one content object, centres one of them and keeps dots, label,
 * buttons and listeners in step with it. Init works out maxIndex, the AddItem overloads create and
 * fill items, and Refresh lays them out and binds the events. A selection then arrives by one way:
 * the centring component reports to OnCentered, which stores selectedItemGo and passes the news
 * on. The button handlers only ask for a centring and leave selectedItemGo alone. With recycling
 * on, scrolling also runs WrapContent over mChildren, the list that Refresh gathers and Clear
 * empties.
 */
#include "ui/lists/SwipeViewHandler.h"
#include "app/core/AssetParser.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/ScrollView.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "ui/lists/SwipeItemHandler.h"
#include <cmath>

namespace hv {

namespace {
constexpr double kPanelWait = 0.5; // seconds between looks for a laid-out scroll view
} // namespace

void SwipeViewHandler::Describe(Class<SwipeViewHandler>& c) {
    c.Field("content", &SwipeViewHandler::_GoSwipeViewContent);
    c.Field("itemTemplate", &SwipeViewHandler::itemTemplate);
    c.Field("itemTemplates", &SwipeViewHandler::itemTemplates);
    c.Field("swipeItemTemplate", &SwipeViewHandler::swipeItemTemplate);
    c.Field("pageSize", &SwipeViewHandler::pageSize);
    c.Field("itemPerPage", &SwipeViewHandler::_itemPerPage);
    c.Field("centerOnChild", &SwipeViewHandler::_centeronChild);
    c.Field("pages", &SwipeViewHandler::_GoPages);
    c.Field("pageDotTemplate", &SwipeViewHandler::pageDotTemplate);
    c.Field("maxPageDots", &SwipeViewHandler::_maxPageDots);
    c.Field("lblCurrentPage", &SwipeViewHandler::lblCurrentPage);
    c.Field("lblTotalPage", &SwipeViewHandler::lblTotalPage);
    c.Field("btnPrev", &SwipeViewHandler::_btnPrev);
    c.Field("btnNext", &SwipeViewHandler::_btnNext);
    c.Field("incSound", &SwipeViewHandler::_incSound);
    c.Field("decSound", &SwipeViewHandler::_decSound);
    c.Field("scrollView", &SwipeViewHandler::mScrollView);
    c.Field("isEnableRecycleView", &SwipeViewHandler::isEnableRecycleView);
    c.Field("itemSize", &SwipeViewHandler::itemSize);
    c.Field("minIndex", &SwipeViewHandler::minIndex);
    c.Field("maxIndex", &SwipeViewHandler::maxIndex);
    c.Field("hideInactive", &SwipeViewHandler::hideInactive);
    c.Field("onInitializeItem", &SwipeViewHandler::onInitializeItem);
    c.Method("OnClickPrev", &SwipeViewHandler::OnClickPrev);
    c.Method("OnClickNext", &SwipeViewHandler::OnClickNext);
    c.Method("SetLastItem", &SwipeViewHandler::SetLastItem);
    c.Method("Refresh", &SwipeViewHandler::Refresh);
}
HV_COMPONENT(SwipeViewHandler);

// ---- filling ----------------------------------------------------------------------------------------------------

Ref<Object> SwipeViewHandler::AddChild(const std::string& templateName, Ref<Object> parent) {
    // An empty template name counts as a setting left out: nothing is made, and the callers check
    // for the null.
    if (templateName.empty() || !parent) return nullptr;
    return Engine::Get().GetAssets().Instantiate(templateName, parent);
}

// A count of 0 makes OnFirstFrame leave the picker alone, and the caller who fills it then has to
// call Refresh.
void SwipeViewHandler::OnCreated() { mEditorItems = _GoSwipeViewContent ? _GoSwipeViewContent->ChildCount() : 0; }

// Items placed in the template number themselves by their place; items a caller added before are the caller's.
void SwipeViewHandler::OnFirstFrame() {
    if (!_GoSwipeViewContent || mEditorItems == 0) return;
    auto children = _GoSwipeViewContent->Children();
    for (auto& child : children)
        child->SetName(std::to_string(child->SiblingIndex()));
    if (lblTotalPage) lblTotalPage->SetText(std::to_string(children.size()));
    // Each child is one position here, whatever _itemPerPage says: 4 children give 3. It has to be
    // set before Refresh, which takes the number of dots from it.
    maxIndex = static_cast<int>(children.size()) - 1;
    Refresh();
}

void SwipeViewHandler::AddItem(const std::shared_ptr<SwipeItem>& swipeItem) {
    if (!swipeItem || !_GoSwipeViewContent) return;
    auto child = AddChild(swipeItemTemplate, _GoSwipeViewContent);
    if (!child) return;
    // Order numbers start at 1 and positions at 0, so oid 3 gets the name "3" and position 2. An
    // oid of 0 or less leaves the new object's name and place as they are.
    if (swipeItem->oid > 0) {
        child->SetName(std::to_string(swipeItem->oid));
        child->SetSiblingIndex(swipeItem->oid - 1);
    }
    if (auto handler = child->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), Args{swipeItem});
}

Ref<Object> SwipeViewHandler::AddItem(int orderId, int templateIndex, const Args& dataList) {
    // The data and the template index are checked before anything is created, so a refused call
    // leaves no half-made item behind.
    if (dataList.Empty() || !_GoSwipeViewContent || templateIndex < 0 ||
        templateIndex >= static_cast<int>(itemTemplates.size()))
        return nullptr;
    auto child = AddChild(itemTemplates[static_cast<size_t>(templateIndex)], _GoSwipeViewContent);
    if (!child) return nullptr;
    child->SetName(std::to_string(orderId));
    if (auto handler = child->Get<AssetParser>()) handler->SetAsset(Value(Ref<Component>(this)), dataList);
    return child;
}

Ref<Object> SwipeViewHandler::AddItem(int orderId, const Args& dataList) {
    if (!_GoSwipeViewContent) return nullptr;
    auto child = AddChild(itemTemplate, _GoSwipeViewContent);
    if (!child) return nullptr;
    // The name is one below the order number here (orderId 1 becomes "0"), while the overload with
    // a template index uses the number as given. Empty data still makes the item but leaves its
    // handler unfilled.
    child->SetName(std::to_string(orderId - 1));
    if (auto handler = child->Get<AssetParser>(); handler && !dataList.Empty())
        handler->SetAsset(Value(Ref<Component>(this)), dataList);
    return child;
}

void SwipeViewHandler::Init(int totalItems) {
    // Rounds up to whole pages and takes the last index: 10 items at 3 a page give (10 + 2) / 3 -
    // 1 = 3. No items give -1, for which Refresh makes no dots. The max keeps a setting of 0 from
    // dividing by zero.
    int per = std::max(_itemPerPage, 1);
    maxIndex = (totalItems + per - 1) / per - 1;
}

void SwipeViewHandler::Refresh() {
    // Cleared before Recenter below, because OnCentered drops each report that comes while the
    // flag is set.
    mIsReset = false;
    if (_GoPages && !pageDotTemplate.empty()) {
        int n = std::min(maxIndex + 1, _maxPageDots);
        // With maxIndex 9 and _maxPageDots 5, n is 5 and this becomes 4. It stays at 0 without
        // dots, since SetDot uses it as the upper bound of a clamp that starts at 0.
        maxPageDotIndex = n > 0 ? n - 1 : 0;
        // Dots are only added here; the ones from an earlier fill go away in Clear.
        for (int i = 1; i <= n; ++i)
            if (auto dot = AddChild(pageDotTemplate, _GoPages)) dot->SetName(std::to_string(i));
    }
    // The layout has to run before Recenter, so that new items are measured where they will really
    // stand.
    Reposition();
    // Put first and bound once, however often the picker is refreshed.
    if (_centeronChild) {
        _centeronChild->onCenter.AddFirst(Callback<Ref<Object>>::Bind(this, &SwipeViewHandler::OnCentered));
        _centeronChild->Recenter();
    }
    if (_btnPrev) _btnPrev->onClick.AddFirst(Callback<>::Bind(this, &SwipeViewHandler::OnClickPrev));
    if (_btnNext) _btnNext->onClick.AddFirst(Callback<>::Bind(this, &SwipeViewHandler::OnClickNext));
    SetUpRecycling();
}

void SwipeViewHandler::Reposition() {
    LayoutElement::RunNow();
    if (mScrollView) mScrollView->SetNormalizedPosition({0, 1});
}

void SwipeViewHandler::Clear() {
    for (auto* parent : {&_GoSwipeViewContent, &_GoPages})
        if (*parent)
            for (auto& child : (*parent)->Children())
                DestroyNow(child);
    // The old selection went with its object. Emptying mChildren matters too: SetUpRecycling
    // gathers children only into an empty list, and would otherwise keep the destroyed ones.
    selectedItemGo = nullptr;
    mChildren.clear();
}

void SwipeViewHandler::Reset() {
    // Set before the scroll back to the start, so that a centring caused by it selects nothing.
    // Selection stays off until the next Refresh.
    mIsReset = true;
    Reposition();
}

// ---- selection --------------------------------------------------------------------------------------------------

void SwipeViewHandler::OnCentered(Ref<Object> item) {
    if (mIsReset || !item) return;
    if (selectedItemGo) {
        // The same item centred again is no change, so listeners are not told twice.
        if (selectedItemGo == item) return;
        // The old dot goes off before the new one goes on. Both items can share the last dot, and
        // the other order would leave it dark.
        SetDot(selectedItemGo->SiblingIndex(), false);
    }
    RefreshButtons(item);
    // Stored before the listener and the delegate run, so that SelectedItem and SelectedObject
    // already give the new item when they ask.
    selectedItemGo = item;
    SetDot(item->SiblingIndex(), true);
    if (auto* listener = swipeViewListener ? dynamic_cast<ISwipeViewListener*>(swipeViewListener.Get()) : nullptr)
        listener->SelectedItem(item);
    if (swipeViewDelegate) swipeViewDelegate();
}

void SwipeViewHandler::SetDot(int k, bool on) {
    if (!_GoPages || _GoPages->ChildCount() == 0) return;
    // Items past the last dot share it: with maxPageDotIndex 4, the item at position 7 lights dot
    // 4.
    auto dot = _GoPages->Child(static_cast<size_t>(std::clamp(k, 0, maxPageDotIndex)));
    if (!dot) return;
    if (auto handler = dot->Get<AssetParser>()) handler->SetAsset(Value(std::string()), Args{on});
}

void SwipeViewHandler::RefreshButtons(const Ref<Object>& item) {
    if (!item) return;
    int k = item->SiblingIndex();
    if (lblCurrentPage) lblCurrentPage->SetText(std::to_string(k + 1));
    if (_btnPrev) _btnPrev->SetInteractable(k > 0);
    // The limit is maxIndex, not the child count, so it must match the fill: with maxIndex 4, the
    // item at position 4 shows page 5 and switches the next button off.
    if (_btnNext) _btnNext->SetInteractable(k < maxIndex);
}

void SwipeViewHandler::SetCenterChild(int index) {
    if (!_centeronChild || !_GoSwipeViewContent || index < 0 ||
        index >= static_cast<int>(_GoSwipeViewContent->ChildCount()))
        return;
    _centeronChild->CenterOn(_GoSwipeViewContent->Child(static_cast<size_t>(index)));
}

void SwipeViewHandler::SetCenterChildFirstTime(int index) { Start(CenterFirstTime(index), "centre"); }

// Centring needs a view with a width, so this looks again every kPanelWait seconds until there is
// one. The scroll view is tested again after each wait because it may be gone by then, and
// SetCenterChild checks the index against the children present at that time.
Task SwipeViewHandler::CenterFirstTime(int index) {
    if (!mScrollView) co_return;
    while (mScrollView && mScrollView->ViewRect().w <= 0)
        co_await Seconds(kPanelWait);
    SetCenterChild(index);
}

void SwipeViewHandler::SetEnableControls(bool on) {
    if (_btnPrev) _btnPrev->SetInteractable(on);
    if (_btnNext) _btnNext->SetInteractable(on);
    if (selectedItemGo)
        if (auto button = selectedItemGo->Get<Button>()) button->SetInteractable(on);
    // Runs last, since the lines above switch both buttons on even when the selected item is the
    // first or the last.
    if (on) RefreshButtons(selectedItemGo);
}

std::shared_ptr<SwipeItem> SwipeViewHandler::SelectedItem() const {
    if (!selectedItemGo) return nullptr;
    // The result is null for items whose template carries no SwipeItemHandler, and for a handler
    // that has not been given a SwipeItem yet.
    auto handler = selectedItemGo->Get<SwipeItemHandler>();
    return handler ? handler->SwipeItemInfo() : nullptr;
}

void SwipeViewHandler::Play(const std::string& sound) {
    if (sound.empty()) return;
    if (auto clip = AudioClips::Find(sound)) SoundManager::instance()->PlaySingle(clip, true);
}

// Moves by position among the siblings: names are the callers' order numbers and may start at 1.
void SwipeViewHandler::OnClickPrev() {
    if (!selectedItemGo || !_GoSwipeViewContent) return;
    // Played before the range check, so a call at the first item still sounds.
    Play(_decSound);
    int k = selectedItemGo->SiblingIndex();
    if (k - 1 < 0) return;
    SetCenterChild(k - 1);
    // Label and buttons show the target right away; selectedItemGo, the dots and the listeners
    // follow when OnCentered gets the report.
    RefreshButtons(_GoSwipeViewContent->Child(static_cast<size_t>(k - 1)));
}

void SwipeViewHandler::OnClickNext() {
    if (!selectedItemGo || !_GoSwipeViewContent) return;
    Play(_incSound);
    int k = selectedItemGo->SiblingIndex();
    // Stops at the last child actually present, whereas the button's own state goes by maxIndex.
    if (k + 1 >= static_cast<int>(_GoSwipeViewContent->ChildCount())) return;
    SetCenterChild(k + 1);
    RefreshButtons(_GoSwipeViewContent->Child(static_cast<size_t>(k) + 1));
}

void SwipeViewHandler::SetLastItem() {
    // Needs a selection, which Clear drops and OnCentered sets; until then the call does nothing.
    if (!selectedItemGo || !_GoSwipeViewContent || _GoSwipeViewContent->ChildCount() == 0) return;
    int last = static_cast<int>(_GoSwipeViewContent->ChildCount()) - 1;
    SetCenterChild(last);
    RefreshButtons(_GoSwipeViewContent->Child(static_cast<size_t>(last)));
}

// ---- recycling mode ---------------------------------------------------------------------------------------------

void SwipeViewHandler::SetUpRecycling() {
    if (!isEnableRecycleView || !mScrollView || !_GoSwipeViewContent) return;
    // The list is kept between refreshes, so index i in WrapContent goes on meaning the same
    // object. With hideInactive set, children hidden at this moment stay out of it until Clear.
    if (mChildren.empty())
        for (auto& child : _GoSwipeViewContent->Children())
            if (!hideInactive || child->ActiveInHierarchy()) mChildren.push_back(child);
    // Bound once only, or each Refresh would add another pass per scroll change.
    if (!mRecycling) mScrollView->onValueChanged.Add(Callback<Vec2>::Bind(this, &SwipeViewHandler::OnScrolled));
    mRecycling = true;
}

void SwipeViewHandler::OnScrolled(Vec2) { WrapContent(); }

void SwipeViewHandler::WrapContent() {
    if (!mScrollView || !_GoSwipeViewContent || mChildren.empty()) return;
    bool horizontal = mScrollView->horizontal;
    // Half the length of the whole strip: 5 children of size 100 give 250.
    float extents = static_cast<float>(mChildren.size()) * static_cast<float>(itemSize) * 0.5f;
    Vec2 centre = mScrollView->Viewport()->CanvasCenter();
    // Items out of range stay where they are; the scroll view keeps its content inside the view by itself, so no
    // restriction needs switching on for them.
    for (size_t i = 0; i < mChildren.size(); ++i) {
        auto& child = mChildren[i];
        if (!child) continue;
        Vec2 p = child->Place().position;
        float& along = horizontal ? p.x : p.y;
        Vec2 offset = child->CanvasCenter() - centre;
        float d = horizontal ? offset.x : offset.y;
        if (d >= -extents && d <= extents) continue;
        // A child that left one end jumps a full strip length to the other. With extents 250, one
        // at -260 from the centre moves by +500 and lands at 240, back in range.
        float moved = along + (d < -extents ? 2 : -2) * extents;
        int realIndex = static_cast<int>(std::nearbyint(moved / static_cast<float>(itemSize)));
        // Equal limits mean no limits. Otherwise a child whose new index falls outside them stays
        // put, which ends the strip there.
        if (minIndex == maxIndex || (realIndex >= minIndex && realIndex <= maxIndex)) {
            along = moved;
            child->SetPosition(p);
            // Comes after SetPosition, because UpdateItem works the real index out again from the
            // item's position.
            UpdateItem(child, static_cast<int>(i));
        }
    }
}

void SwipeViewHandler::UpdateItem(const Ref<Object>& item, int index) {
    // Without a subscriber the item is not even renamed.
    if (!item || onInitializeItem.Empty()) return;
    float along = mScrollView && !mScrollView->horizontal ? item->Place().position.y : item->Place().position.x;
    // Rounds to the nearest slot, so small offsets do no harm: 298 with itemSize 100 gives index
    // 3.
    int realIndex = static_cast<int>(std::nearbyint(along / static_cast<float>(itemSize)));
    item->SetName(std::to_string(realIndex));
    onInitializeItem.Invoke(item, index, realIndex);
}

} // namespace hv
