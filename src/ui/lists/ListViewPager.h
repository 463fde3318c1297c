#pragma once
// Turns a recycling list into a pager. After a drag it eases the content to the start of the next or previous page
// (`numberOfItemsToSnap` rows a page); it can also advance pages on a timer, sliding or jumping, and a looping pager
// puts copies of the last and first rows at the two ends. An optional dot row (a second list whose rows carry a
// ViewPageHandler) follows the current page and keeps its dot in view; a pressed dot selects its page; optional
// previous and next buttons are enabled by the page shown.
//
// It sits on the list's object beside the scroll view and the list. Owners call ClearPager before they fill the list
// again, and may set CurrentPage before a fill to come back to a page. A list that fits on one page never snaps.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

class Button;
class ListViewManager;
class ScrollView;
class ViewPageHandler;
struct PointerEvent;

enum class AutoNavigationType { None = 0, SlideToNext = 1, SlideToPrev = 2, SwapToNext = 3, SwapToPrev = 4 };

class ListViewPager : public Component {
public:
    static void Describe(Class<ListViewPager>& c);

    enum class DragDirection { Prev = 0, Next = 1, Ignore = 2 };

    // Settings.
    int numberOfItemsToSnap = 1;
    float _SnapSpeed = 8;
    Ref<ListViewManager> _PageListViewManager; // the dot row
    bool _EnablePageSelect = false;
    Ref<Button> btnPrev, btnNext;
    bool _EnableAutoSnap = false;
    AutoNavigationType _AutoNavigationType = AutoNavigationType::None;
    float _AutoSnapDuration = 0;
    bool isSnapEnabled = false;

    void ClearPager();
    int CurrentPage() const { return mCurrentPage; }
    void OnPageSelected(int index);
    /// Switches timed navigation on (it runs only with _EnableAutoSnap).
    void SetAutoSnap(bool on);
    /// The previous and next buttons' actions.
    void OnClickPrev() { SetSnapPosition(DragDirection::Prev); }
    void OnClickNext() { SetSnapPosition(DragDirection::Next); }

    int SnapIndex() const { return snapIndex; }
    int MaxSnapIndex() const;
    bool IsSnapped() const { return isSnapped; }
    float Target() const { return posTo; }
    float CurrentSnapSpeed() const { return currentSnapSpeed; }
    const std::vector<Ref<ViewPageHandler>>& Dots() const { return pagesGo; }

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void OnBeginDrag(const PointerEvent& e);
    void OnEndDrag(const PointerEvent& e);
    void SetSnapPosition(DragDirection direction);
    void SetPage();
    void SnapStep();
    void SwapStep();
    float Margin(int index) const;
    float Margin1(int index) const;
    float AxisPosition() const;
    void PutContentAt(float p);
    float AxisVelocity() const;
    bool Looping() const;
    bool Slides() const;
    int TotalItems() const;
    double Now() const;
    Task DotBuild();
    Task DotSelection();
    Task AutoSnap();

    Ref<ScrollView> mScrollRect;
    Ref<Object> mContentRect;
    Ref<ListViewManager> mListViewManager;
    Ref<ScrollView> pageScrollRect;
    std::vector<Ref<ViewPageHandler>> pagesGo;
    TaskHandle mDotBuild, mAutoSnap;
    float currentSnapSpeed = 8;
    int snapIndex = 0;
    int lastSnapIndex = 0;
    int currentListViewItemCount = 0;
    bool isDragging = false;
    bool isSnapped = false;
    bool isAutoSnapInit = false;
    bool mLooped = false; // the list holds copies of its end rows
    double lastSnappedTime = 0;
    float posTo = 0;
    int mCurrentPage = 0;
    int dotCurrentPage = 0;
    int lastVisitedPage = 0;
};

} // namespace hv
