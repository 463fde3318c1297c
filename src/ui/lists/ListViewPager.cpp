/*
 * Moves a list's content to page starts through a small state machine. A drag, a button, a dot or
 * the timer picks a new snapIndex, stores its offset in posTo and clears isSnapped; OnFrame then
 * eases or jumps the content there until isSnapped is set again. lastSnapIndex holds the page that
 * was left, and the two indices must differ for a move to run. OnFrame also watches the row count
 * and starts DotBuild on a change, which adds the loop copies, fills the dot row, restores the
 * page and restarts the timer.
 */
#include "ui/lists/ListViewPager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "ui/lists/ListViewManager.h"
#include "ui/lists/ViewPageHandler.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kWaitVelocity = 100; // the snap waits while the content still moves this fast
// Must stay below kWaitVelocity: at 50 against 100 the easing can start right after a release
// instead of waiting for the content to slow down.
constexpr float kDragVelocity = 50;  // what a drag leaves the scroll view with
constexpr float kFarJumpSpeed = 12;  // easing rate of a jump of more than kNearJump pages
constexpr int kNearJump = 6;
constexpr float kDotSlideSeconds = 0.3f;
constexpr float kDotWait = 0.001f;
} // namespace

// Names are matched exactly, case included; an unknown name gives nullopt rather than a default
// mode.
template <> struct EnumFieldNames<AutoNavigationType> {
    static std::optional<AutoNavigationType> Parse(std::string_view t) {
        if (t == "None") return AutoNavigationType::None;
        if (t == "SlideToNext") return AutoNavigationType::SlideToNext;
        if (t == "SlideToPrev") return AutoNavigationType::SlideToPrev;
        if (t == "SwapToNext") return AutoNavigationType::SwapToNext;
        if (t == "SwapToPrev") return AutoNavigationType::SwapToPrev;
        return std::nullopt;
    }
};

// The keys on the left differ from several members (snapSpeed fills _SnapSpeed, dots fills
// _PageListViewManager), so renaming a member is harmless while renaming a key breaks the data
// that uses it.
void ListViewPager::Describe(Class<ListViewPager>& c) {
    c.Field("numberOfItemsToSnap", &ListViewPager::numberOfItemsToSnap);
    c.Field("snapSpeed", &ListViewPager::_SnapSpeed);
    c.Field("dots", &ListViewPager::_PageListViewManager);
    c.Field("enablePageSelect", &ListViewPager::_EnablePageSelect);
    c.Field("btnPrev", &ListViewPager::btnPrev);
    c.Field("btnNext", &ListViewPager::btnNext);
    c.Field("enableAutoSnap", &ListViewPager::_EnableAutoSnap);
    c.Field("autoNavigationType", &ListViewPager::_AutoNavigationType);
    c.Field("autoSnapDuration", &ListViewPager::_AutoSnapDuration);
    c.Field("isSnapEnabled", &ListViewPager::isSnapEnabled);
    c.Method("OnClickPrev", &ListViewPager::OnClickPrev);
    c.Method("OnClickNext", &ListViewPager::OnClickNext);
}
HV_COMPONENT(ListViewPager);

// ---- set-up and the frame step --------------------------------------------------------------------------------

void ListViewPager::OnCreated() {
    // MaxSnapIndex and DotBuild divide by this, so code that sets it later must also keep it at 1
    // or more.
    if (numberOfItemsToSnap < 1) numberOfItemsToSnap = 1;
    currentSnapSpeed = _SnapSpeed;
    lastSnappedTime = Now();
    if (_PageListViewManager) pageScrollRect = _PageListViewManager->Get<ScrollView>();
    mScrollRect = Get<ScrollView>();
    // Without a scroll view nothing is hooked up, and OnFrame returns at its first check.
    if (!mScrollRect) {
        LogWarning("ui", "Attach ListViewPager component to where the ScrollRect & ListViewManager is exist");
        return;
    }
    mContentRect = mScrollRect->content;
    mListViewManager = Get<ListViewManager>();
    mScrollRect->onDragBegun.Add(Callback<const PointerEvent&>::Bind(this, &ListViewPager::OnBeginDrag));
    mScrollRect->onDragEnded.Add(Callback<const PointerEvent&>::Bind(this, &ListViewPager::OnEndDrag));
}

void ListViewPager::OnDestroyed() { StopTasks(); }

double ListViewPager::Now() const { return Engine::Get().GetClock().Time(); }
int ListViewPager::TotalItems() const { return mListViewManager ? mListViewManager->TotalItems() : 0; }
// Index of the last page, rounding a part-filled page up: 7 rows by 3 give (7 + 2) / 3 - 1 = 2. An
// empty list gives -1, so callers can't take the result as a valid index.
int ListViewPager::MaxSnapIndex() const {
    int total = TotalItems();
    return (total + numberOfItemsToSnap - 1) / numberOfItemsToSnap - 1;
}
// Only a sliding pager with copies of its end rows loops; a swapping one steps through its rows as they are.
bool ListViewPager::Looping() const { return _EnableAutoSnap && mLooped; }
// None counts as sliding: a pager without timed navigation still eases after a drag.
bool ListViewPager::Slides() const {
    return _AutoNavigationType == AutoNavigationType::None || _AutoNavigationType == AutoNavigationType::SlideToNext ||
           _AutoNavigationType == AutoNavigationType::SlideToPrev;
}
float ListViewPager::Margin(int index) const {
    return mListViewManager ? mListViewManager->SnapMargin(index, numberOfItemsToSnap) : 0;
}
float ListViewPager::Margin1(int index) const { return mListViewManager ? mListViewManager->SnapMargin(index, 1) : 0; }

float ListViewPager::AxisPosition() const {
    if (!mContentRect) return 0;
    Vec2 p = mContentRect->Place().position;
    return mScrollRect->horizontal ? p.x : p.y;
}

// Takes a distance from the list's start and gives it the sign the axis needs: 300 becomes -300
// with scroll direction 1 and 300 with -1. AxisPosition returns the signed value, hence the fabs
// in SnapStep. The other axis keeps its position.
void ListViewPager::PutContentAt(float p) {
    if (!mContentRect || !mListViewManager) return;
    Vec2 pos = mContentRect->Place().position;
    float value = -(p * static_cast<float>(mListViewManager->ScrollDirection()));
    (mScrollRect->horizontal ? pos.x : pos.y) = value;
    mContentRect->SetPosition(pos);
}

float ListViewPager::AxisVelocity() const {
    Vec2 v = mScrollRect->Velocity();
    return mScrollRect->horizontal ? v.x : v.y;
}

void ListViewPager::OnFrame() {
    if (!mScrollRect) return;
    // The build waits over frames, so the running check keeps a second one from starting while the
    // counts still differ.
    if (mListViewManager && currentListViewItemCount != TotalItems() && !mDotBuild.IsRunning())
        mDotBuild = Start(DotBuild(), "dots");
    if (isSnapped || isDragging || !mListViewManager || numberOfItemsToSnap >= TotalItems()) return;
    if (Slides())
        SnapStep();
    else
        SwapStep();
}

// One frame of easing. It covers the share Delta * currentSnapSpeed of the way left, about 13% at
// 60 frames a second and speed 8, so the content slows down as it nears posTo.
void ListViewPager::SnapStep() {
    // Equal indices mean that no page change was made, as after a forward drag on the last page of
    // a list that doesn't loop; the content is then left to the scroll view.
    if (snapIndex == lastSnapIndex) return;
    float end = mListViewManager->ScrollEndPosition();
    // A part-filled last page can start beyond the furthest scroll offset. With 7 rows of 100 by 3
    // in a view of 300, without gaps, page 2 starts at 600 but the content stops at 400;
    // unclamped, the target could not be shown.
    posTo = std::min(posTo, end);
    if (std::fabs(AxisVelocity()) >= kWaitVelocity) return;
    float p = std::fabs(AxisPosition());
    float a = Lerp(p, posTo, Engine::Get().GetClock().Delta() * currentSnapSpeed);
    if (Looping()) {
        // Example with pages of 100 and m = 6, so that copies stand at 0 and 600: going from 500
        // to 600, a reaching 550 is replaced by 50 with target 100. Going back from 100 to 0, a
        // reaching 50 is replaced by 550 with target 500. Both places look the same, so the jump
        // isn't seen.
        int m = MaxSnapIndex();
        // The end rows are copies: half-way to a copy, jump to the same look at the other end.
        if (snapIndex == 1 && std::fabs(end - posTo) < 0.5f &&
            a >= std::trunc(Margin(m - 1) + (posTo - Margin(m - 1)) * 0.5f)) {
            posTo = Margin(1);
            a = std::trunc(Margin(0) + (Margin(1) - Margin(0)) * 0.5f);
        } else if (snapIndex == m - 1 && posTo < Margin(1) && a <= std::trunc(Margin(1) + (posTo - Margin(1)) * 0.5f)) {
            posTo = Margin(m - 1);
            a = std::trunc(Margin(m - 1) + (end - Margin(m - 1)) * 0.5f);
        }
    }
    // Rounding towards the target lets the easing finish: for target 300, 299.2 becomes 300
    // instead of creeping closer frame after frame.
    float r = p < posTo ? std::ceil(a) : std::floor(a);
    if (std::trunc(r) == std::trunc(posTo)) {
        // GoToPage may have turned quick scroll on for the trip; turning it off on arrival lets
        // the list recycle views again.
        mListViewManager->SetQuickScroll(false);
        isSnapped = true;
        mScrollRect->StopMovement();
    }
    PutContentAt(r);
}

// The swap modes reach the page in a single frame, with no easing and no wait for the velocity to
// drop.
void ListViewPager::SwapStep() {
    if (snapIndex == lastSnapIndex) return;
    PutContentAt(std::min(posTo, mListViewManager->ScrollEndPosition()));
    isSnapped = true;
}

// ---- drags and pages ------------------------------------------------------------------------------------------

void ListViewPager::OnBeginDrag(const PointerEvent&) {
    if (!isSnapEnabled) return;
    // Restarts the timer's count, so a timed page change doesn't follow closely on a short drag.
    lastSnappedTime = Now();
    mScrollRect->SetVelocity({-kDragVelocity, 0});
    isDragging = true;
}

void ListViewPager::OnEndDrag(const PointerEvent& e) {
    if (!isSnapEnabled) return;
    // The axis with the larger movement decides. A press without movement, an exact diagonal or a
    // drag across the list matches neither branch and stays Ignore with zero velocity.
    Vec2 d = e.position - e.pressPosition;
    float length = d.Length();
    if (length > 0) d = d / length;
    float dir = mListViewManager ? static_cast<float>(mListViewManager->ScrollDirection()) : 1;
    DragDirection direction = DragDirection::Ignore;
    Vec2 velocity;
    Vec2 current = mScrollRect->Velocity();
    if (std::fabs(d.x) > std::fabs(d.y) && mScrollRect->horizontal) {
        // Next follows the layout direction: with direction 1 a horizontal list goes on when
        // dragged left, with -1 when dragged right. The vertical branch mirrors this, with -1
        // going on when dragged up.
        if (dir > 0)
            direction = d.x <= 0 ? DragDirection::Next : DragDirection::Prev;
        else
            direction = d.x > 0 ? DragDirection::Next : DragDirection::Prev;
        velocity = {current.x > 0 ? kDragVelocity : -kDragVelocity, 0};
    } else if (std::fabs(d.x) < std::fabs(d.y) && mScrollRect->vertical) {
        if (dir < 0)
            direction = d.y > 0 ? DragDirection::Next : DragDirection::Prev;
        else
            direction = d.y <= 0 ? DragDirection::Next : DragDirection::Prev;
        velocity = {0, current.y > 0 ? kDragVelocity : -kDragVelocity};
    }
    mScrollRect->SetVelocity(velocity);
    SetSnapPosition(direction);
    isDragging = false;
}

void ListViewPager::SetSnapPosition(DragDirection direction) {
    // Drops the faster rate that a far jump through OnPageSelected may have left.
    currentSnapSpeed = _SnapSpeed;
    // Taken before the index moves. When the index can't move, or the direction is Ignore, both
    // stay equal and the frame step does nothing.
    lastSnapIndex = snapIndex;
    int m = MaxSnapIndex();
    if (direction == DragDirection::Next && snapIndex < m) ++snapIndex;
    if (direction == DragDirection::Prev && snapIndex > 0) --snapIndex;
    if (Slides()) {
        // Must come before the wrap below. With m = 6, Next from page 5 aims at the copy at 6 and
        // then names the real page 1; SnapStep recognises the loop by that pair of a wrapped index
        // and a target at the far end.
        posTo = Margin(snapIndex);
        if (Looping()) {
            if (snapIndex >= m) {
                snapIndex = 1;
                lastSnapIndex = m - 1;
            }
            if (snapIndex == 0) {
                snapIndex = m - 1;
                lastSnapIndex = 1;
            }
        }
    } else {
        posTo = Margin1(snapIndex);
    }
    SetPage();
    isSnapped = false;
}

void ListViewPager::SetPage() {
    // Index 0 is the copy of the last row while looping, so index 1 is page 0 for the dots and
    // buttons.
    if (Looping()) {
        mCurrentPage = std::max(snapIndex - 1, 0);
        lastVisitedPage = std::max(lastSnapIndex - 1, 0);
    } else {
        mCurrentPage = snapIndex;
        lastVisitedPage = lastSnapIndex;
    }
    if (btnPrev && btnNext) {
        btnPrev->SetInteractable(mCurrentPage != 0);
        btnNext->SetInteractable(mCurrentPage != MaxSnapIndex());
    }
    if (_PageListViewManager && !pagesGo.empty()) Start(DotSelection(), "dot");
}

// Moves straight to a page, for a pressed dot and for DotBuild when it restores a page. An index
// past the end is cut to the last page, and the page already current is ignored.
void ListViewPager::OnPageSelected(int index) {
    index = std::min(index, MaxSnapIndex());
    if (index == snapIndex) return;
    int jump = std::abs(index - snapIndex);
    lastSnapIndex = snapIndex;
    snapIndex = index;
    SetPage();
    posTo = Slides() ? Margin(snapIndex) : Margin1(snapIndex);
    // The list lays its window out at the target first, because it recycles no views while quick
    // scroll is on. A jump of 4 pages keeps _SnapSpeed, one of 9 eases at kFarJumpSpeed.
    if (jump > 1) {
        if (mListViewManager) mListViewManager->GoToPage(snapIndex, numberOfItemsToSnap);
        currentSnapSpeed = jump <= kNearJump ? _SnapSpeed : kFarJumpSpeed;
    }
    isSnapped = false;
}

void ListViewPager::ClearPager() {
    // A zero count makes the next fill look changed even when it has as many rows as before, so
    // OnFrame builds again. The loop flag goes too, as the new rows hold no copies yet.
    snapIndex = lastSnapIndex = mCurrentPage = currentListViewItemCount = 0;
    mLooped = false;
    if (!pagesGo.empty() && _PageListViewManager && _PageListViewManager->TotalItems() > 0) {
        _PageListViewManager->ClearAll(false);
        pagesGo.clear();
    }
}

// ---- timed navigation -----------------------------------------------------------------------------------------

void ListViewPager::SetAutoSnap(bool on) {
    // This only switches on: false leaves a running timer alone, and that timer ends by itself
    // once _EnableAutoSnap is cleared.
    if (!on || !_EnableAutoSnap) return;
    bool slide = _AutoNavigationType == AutoNavigationType::SlideToNext ||
                 _AutoNavigationType == AutoNavigationType::SlideToPrev;
    if (!isAutoSnapInit && slide) {
        // Start on the first real row, behind the copy of the last one.
        PutContentAt(Margin(1));
        snapIndex = lastSnapIndex = mCurrentPage = 1;
    }
    isAutoSnapInit = true;
    lastSnappedTime = Now();
    // Without this, two timers would run and pages would advance twice.
    if (mAutoSnap) StopTask(mAutoSnap);
    mAutoSnap = Start(AutoSnap(), "autoSnap");
}

Task ListViewPager::AutoSnap() {
    // Checked every frame, so the timer ends when the list drops to one row or the duration is
    // below 1. A later change of the row count starts it again through DotBuild.
    while (_EnableAutoSnap && TotalItems() > 1 && _AutoSnapDuration >= 1) {
        if (Now() - lastSnappedTime >= _AutoSnapDuration && !isDragging) {
            int m = MaxSnapIndex();
            switch (_AutoNavigationType) {
            case AutoNavigationType::SlideToNext:
                SetSnapPosition(DragDirection::Next);
                break;
            case AutoNavigationType::SlideToPrev:
                SetSnapPosition(DragDirection::Prev);
                break;
            case AutoNavigationType::SwapToNext:
                // SetSnapPosition stops at the last page, so the wrap is set by hand: with 4
                // pages, 3 goes to 0. SwapToPrev does the same from 0 to the last page.
                if (snapIndex == m) {
                    snapIndex = 0;
                    lastSnapIndex = m;
                    posTo = Margin1(0);
                    SetPage();
                    isSnapped = false;
                } else {
                    SetSnapPosition(DragDirection::Next);
                }
                break;
            case AutoNavigationType::SwapToPrev:
                if (snapIndex == 0) {
                    snapIndex = m;
                    lastSnapIndex = 0;
                    posTo = Margin1(m);
                    SetPage();
                    isSnapped = false;
                } else {
                    SetSnapPosition(DragDirection::Prev);
                }
                break;
            case AutoNavigationType::None:
                break;
            }
            lastSnappedTime = Now();
        }
        co_await NextFrame();
    }
    co_await NextFrame();
}

// ---- dots -----------------------------------------------------------------------------------------------------

Task ListViewPager::DotBuild() {
    if (currentListViewItemCount == TotalItems()) co_return;
    int n = numberOfItemsToSnap;
    int pages = 0;
    bool slide = _AutoNavigationType == AutoNavigationType::SlideToNext ||
                 _AutoNavigationType == AutoNavigationType::SlideToPrev;
    if (_EnableAutoSnap && TotalItems() > 1 && slide) {
        // The old timer is stopped before the rows change under it; SetAutoSnap starts a new one
        // at the end of the build.
        if (mAutoSnap) StopTask(mAutoSnap);
        mListViewManager->DuplicateFirstAndLastItem();
        mLooped = true;
        // Counted after the copies went in, otherwise the two added rows would look like a change
        // and start another build.
        currentListViewItemCount = TotalItems();
        // The copies get no dots: 5 rows become 7, and 7 - 2 leaves 5 dots at one row a page.
        pages = (currentListViewItemCount + n - 1) / n - 2;
    } else {
        currentListViewItemCount = TotalItems();
        pages = (currentListViewItemCount + n - 1) / n;
    }
    if (_PageListViewManager && pages > 1 && _PageListViewManager->TotalItems() != pages) {
        auto rows = std::make_shared<ListItems>();
        for (int i = 0; i < pages; ++i)
            rows->push_back(std::make_shared<ListItemData>());
        Args extra;
        extra.Add(Value(false));
        Ref<ListViewManager> dots = _PageListViewManager;
        dots->SetList(rows, nullptr, extra);
        // SetList lays its rows out at the end of the frame and the count is 0 until then, so the
        // dot objects can't be collected earlier. The dot list may also be gone after the wait.
        co_await Until([dots, pages] { return !dots || dots->TotalItems() == pages; });
        if (!dots) co_return;
        pagesGo.clear();
        std::vector<Ref<ViewPageHandler>> found;
        if (auto content = dots->Content()) content->GetAllInChildren(found, false);
        // A position in pagesGo is used as the page number, so inactive dots must be left out or
        // the later ones would shift.
        for (auto& dot : found)
            if (dot->Owner()->ActiveInHierarchy()) pagesGo.push_back(dot);
        if (_EnablePageSelect)
            for (size_t i = 0; i < pagesGo.size(); ++i) {
                auto button = pagesGo[i]->Get<Button>();
                // A dot that already has a button keeps it, so reused dots don't get a second
                // click callback.
                if (button) continue;
                button = pagesGo[i]->Owner()->Add<Button>();
                int page = static_cast<int>(i);
                Ref<ListViewPager> self(this); // the dots may outlive the pager
                button->onClick.Add(Callback<>::Function([self, page] {
                    if (self) self->OnPageSelected(page);
                }));
            }
    }
    int m = MaxSnapIndex();
    // The list may have shrunk: from page 5 to a list whose last page is 2, both indices become 2,
    // which leaves no move pending.
    if (snapIndex > m) snapIndex = lastSnapIndex = m;
    if (lastSnapIndex > m) lastSnapIndex = snapIndex;
    if (mCurrentPage > m)
        mCurrentPage = 0;
    else if (mCurrentPage > 0)
        OnPageSelected(mCurrentPage);
    SetAutoSnap(true);
    // Has to follow SetAutoSnap, which may have moved the pager to index 1; the page shown is
    // worked out from that index.
    SetPage();
}

// Marks the current dot and slides the dot row when that dot lies outside its view. Pages without
// a dot end it at the first check.
Task ListViewPager::DotSelection() {
    auto inRange = [this](int page) { return page >= 0 && page < static_cast<int>(pagesGo.size()); };
    if (!inRange(mCurrentPage) || !inRange(lastVisitedPage) || !pageScrollRect || !pageScrollRect->content) co_return;
    auto dot = pagesGo[static_cast<size_t>(mCurrentPage)];
    Ref<Object> dotContent = pageScrollRect->content;
    float x = std::fabs(dot->Owner()->Place().position.x);
    float w = pageScrollRect->Viewport()->LocalRect().w;
    float cx = std::fabs(dotContent->Place().position.x);
    Vec2 from = dotContent->Place().position, to = from;
    // dotCurrentPage counts view widths and moves at most one step per selection. With a view of
    // 200 and a dot at 230 it goes from 0 to 1; with size 20, spacing 10 and padding 5 the row
    // then slides to 230 - 200 + 35 = 65, which brings the dot in at the far edge.
    if (x > w * static_cast<float>(dotCurrentPage + 1))
        ++dotCurrentPage;
    else if (x < w * static_cast<float>(dotCurrentPage))
        --dotCurrentPage;
    if (dotCurrentPage >= 1) {
        float t1 =
            x - w +
            (dot->Owner()->Place().size.x + _PageListViewManager->Spacing() + _PageListViewManager->_paddingLeft);
        if (cx < t1) to.x = t1;
    }
    if (dotContent->Place().position.x != 0 && x < cx) to.x = x;
    dot->SetSelected(true);
    // When both pages are the same, this would switch off the dot just selected.
    if (mCurrentPage != lastVisitedPage) pagesGo[static_cast<size_t>(lastVisitedPage)]->SetSelected(false);
    for (float t = 0; t <= 1;) {
        t += Engine::Get().GetClock().Delta() / kDotSlideSeconds;
        if (!dotContent) co_return;
        // to.x differs from from.x only when a slide was chosen above. It is then a positive
        // distance, which the negated Lerp turns into a position.
        if (from.x != to.x) {
            Vec2 p = dotContent->Place().position;
            p.x = -Lerp(std::fabs(p.x), to.x, std::min(t, 1.f));
            dotContent->SetPosition(p);
        }
        co_await Seconds(kDotWait);
    }
    co_await NextFrame();
}

} // namespace hv
