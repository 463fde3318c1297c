/*
 * Sizes the pages of an endless strip to the view and keeps track of which one is centred.
 * OnFirstFrame fits the pages if resizing is on and then binds the drag and centring events.
 * UpdateScrollItems hands the page width to the wrap component and lets GiveRoom enlarge the
 * content before it fits the pages themselves. Each centring report then moves the page names
 * along in OnPageCentred.
 */
#include "ui/lists/UIEndlessScrollView.h"
#include "engine/Log.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/WrapContent.h"
#include <cmath>

namespace hv {

namespace {
// A strip without an end still lives in a scroll view that keeps its content inside the view: it gets room for this
// many pages and starts in the middle, far from both edges.
constexpr int kEndlessPages = 1001;
} // namespace

void UIEndlessScrollView::Describe(Class<UIEndlessScrollView>& c) {
    c.Extends<ScrollView>();
    c.Field("wrapContent", &UIEndlessScrollView::_WrapContent);
    c.Field("centreOnChild", &UIEndlessScrollView::_CentreOnChild);
    c.Field("centerTo", &UIEndlessScrollView::_CenterTo);
    c.Field("canResize", &UIEndlessScrollView::_bCanResize);
    c.Field("resizeWithAspectRatio", &UIEndlessScrollView::_bResizeWithAspectRatio);
    c.Field("parentIsAnEmptyHolder", &UIEndlessScrollView::_bDoesParentIsAnEmptyHolder);
    c.Method("SwitchToItem", static_cast<void (UIEndlessScrollView::*)()>(&UIEndlessScrollView::SwitchToItem));
    c.Method("UpdateScrollItems", &UIEndlessScrollView::UpdateScrollItems);
}
HV_COMPONENT(UIEndlessScrollView);

void UIEndlessScrollView::OnFirstFrame() {
    if (ViewRect().w <= 0) LayoutElement::RunNow(); // fitting needs the view's size
    if (_bCanResize) UpdateScrollItems();
    onDragBegun.Add(Callback<const PointerEvent&>::Bind(this, &UIEndlessScrollView::OnScrollBegin));
    onDragFinished.Add(Callback<>::Bind(this, &UIEndlessScrollView::OnScrollEnd));
    if (!_WrapContent) LogWarning("ui", "Assign the Wrapcontent component");
    if (!_CentreOnChild) {
        LogWarning("ui", "Assign the CentreOnChild component");
        // Without this component nothing reports a centred page, so the page names change only
        // through their setters.
        return;
    }
    _CentreOnChild->onCenter.Add(Callback<Ref<Object>>::Bind(this, &UIEndlessScrollView::OnPageCentred));
}

void UIEndlessScrollView::OnScrollBegin(const PointerEvent&) { LogDebug("ui", "Scroll Begin"); }
void UIEndlessScrollView::OnScrollEnd() { LogDebug("ui", "Scroll End"); }

std::vector<Ref<Object>> UIEndlessScrollView::Pages() const {
    return content ? content->Children() : std::vector<Ref<Object>>{};
}

void UIEndlessScrollView::UpdateScrollItems() {
    auto pages = Pages();
    LogDebug("ui", "pages: {}", pages.size());
    Rect view = ViewRect();
    Vec2 v{view.w, view.h};
    LogDebug("ui", "view: {} x {}", v.x, v.y);
    if (_WrapContent) {
        // Cut to whole units, as the page sizes below are: a view 1080.6 wide gives steps of 1080,
        // so pages and steps agree.
        _WrapContent->itemSize = std::trunc(v.x);
        // Must follow the line above, since the room is counted in itemSize steps.
        GiveRoom();
    }
    if (!_bDoesParentIsAnEmptyHolder) {
        for (auto& page : pages)
            page->SetSize({std::trunc(v.x), std::trunc(v.y)});
        return;
    }
    if (pages.empty()) return;
    // A holder's own size is its art's size; the art is scaled to the view and the holder takes the view's size.
    Vec2 s = pages.front()->Place().size;
    // An unsized first page would mean dividing by zero below, so the pages keep their size and
    // scale.
    if (s.x <= 0 || s.y <= 0) return;
    LogDebug("ui", "WidgetSize : {} x {}", s.x, s.y);
    // The first page stands for all of them. Art of 960 x 720 in a view of 1920 x 1080 gives 2 and
    // 1.5; with the aspect ratio kept, both axes use the height's 1.5.
    Vec2 ratio{v.x / s.x, v.y / s.y};
    LogDebug("ui", "Ratio : {} x {}", ratio.x, ratio.y);
    Vec2 scale = _bResizeWithAspectRatio ? Vec2{ratio.y, ratio.y} : ratio;
    for (auto& page : pages) {
        page->SetScale(scale);
        page->SetSize(v);
    }
}

// Acts only when the wrap component's maxIndex is below its minIndex, the setting for a strip
// without limits. For itemSize 1000 the content becomes 1001000 long and is shifted by 500500,
// half of that.
void UIEndlessScrollView::GiveRoom() {
    if (!content || _WrapContent->maxIndex >= _WrapContent->minIndex || _WrapContent->itemSize <= 0) return;
    float span = _WrapContent->itemSize * static_cast<float>(kEndlessPages);
    Vec2 size = content->Place().size;
    // Leaves the position alone on later calls, which would otherwise throw the user back to the
    // middle.
    if (horizontal == (size.x >= span) && !horizontal == (size.y >= span)) return; // already has room
    float middle = _WrapContent->itemSize * (static_cast<float>(kEndlessPages) / 2.0f);
    Vec2 at = content->Place().position;
    if (horizontal) {
        content->SetSize({span, size.y});
        // The two axes shift in opposite directions: negative x brings the middle into view
        // sideways, positive y does so upwards.
        content->SetPosition({-middle, at.y});
    } else {
        content->SetSize({size.x, span});
        content->SetPosition({at.x, middle});
    }
}

void UIEndlessScrollView::SwitchToItem() {
    if (_CenterTo) SwitchToItem(_CenterTo);
}

void UIEndlessScrollView::SwitchToItem(Ref<Object> item) {
    if (!_CenterTo || !item) return;
    // The centring component is looked up on this object itself; without one the call does
    // nothing.
    if (auto centre = Get<CenterOnChild>()) centre->CenterOn(item);
}

void UIEndlessScrollView::OnPageCentred(Ref<Object> page) {
    if (!page) return;
    // Saved before mPageID is overwritten: going from page A to page B leaves A here and B as the
    // current one.
    mLastPageID = mPageID;
    mPageID = page->Name();
    LogDebug("ui", "Cur Item Name : {}", mPageID);
    LogDebug("ui", "Last Item Name : {}", mLastPageID);
}

} // namespace hv
