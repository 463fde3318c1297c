#pragma once
// A carousel of items on a scroll view with a centre-on-child component: one item sits in the centre; drags and the
// previous and next buttons move to a neighbour; page dots and a current-page label follow the centred item, and
// listeners learn which item is selected. It can also keep a fixed set of item objects while the view scrolls,
// moving each one that leaves one end to the other (the recycling mode).
//
// Navigation goes by the items' positions among their siblings (0 for the first), whatever their names: names are
// order numbers that callers choose (from 1, or from 0). A fill is Clear, the AddItem calls, Refresh, and optionally
// SetCenterChildFirstTime or SetLastItem. Every optional part (labels, buttons, dots, sounds) may be missing.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class Button;
class CenterOnChild;
class Label;
class ScrollView;
struct SwipeItem;

/// Told the item that is now selected.
class ISwipeViewListener {
public:
    virtual ~ISwipeViewListener() = default;
    virtual void SelectedItem(Ref<Object> item) = 0;
};

class SwipeViewHandler : public Component {
public:
    static void Describe(Class<SwipeViewHandler>& c);

    // Settings.
    Ref<Object> _GoSwipeViewContent;
    std::string itemTemplate;               // of AddItem(orderId, data)
    std::vector<std::string> itemTemplates; // of AddItem(orderId, templateIndex, data)
    std::string swipeItemTemplate;          // of AddItem(SwipeItem)
    int pageSize = 0;
    int _itemPerPage = 1;
    Ref<CenterOnChild> _centeronChild;
    Ref<Object> _GoPages;
    std::string pageDotTemplate;
    int _maxPageDots = 0;
    Ref<Label> lblCurrentPage, lblTotalPage;
    Ref<Button> _btnPrev, _btnNext;
    std::string _incSound, _decSound;
    Ref<ScrollView> mScrollView;
    bool isEnableRecycleView = false;
    int itemSize = 100;
    int minIndex = 0, maxIndex = 0;
    bool hideInactive = false;
    /// Told when the recycling mode moves an item: the item, its place in the list and the index it now shows.
    Event<Ref<Object>, int, int> onInitializeItem;

    void AddItem(const std::shared_ptr<SwipeItem>& swipeItem);
    Ref<Object> AddItem(int orderId, int templateIndex, const Args& dataList);
    Ref<Object> AddItem(int orderId, const Args& dataList);
    void Refresh();
    void Init(int totalItems);
    void SetCenterChild(int index);
    void SetCenterChildFirstTime(int index);
    void SetEnableControls(bool on);
    std::shared_ptr<SwipeItem> SelectedItem() const;
    void OnClickPrev();
    void OnClickNext();
    void SetLastItem();
    void Clear();
    void Reset();
    /// The listener is a component implementing ISwipeViewListener; the delegate is told that the selection changed.
    void RegisterSwipeListener(Ref<Component> listener) { swipeViewListener = listener; }
    void RegisterSwipeListener(Callback<> delegate) { swipeViewDelegate = std::move(delegate); }
    int PageSize() const { return pageSize; }
    int ItemPerPage() const { return _itemPerPage; }
    int MaxPageDotIndex() const { return maxPageDotIndex; }
    Ref<Object> SelectedObject() const { return selectedItemGo; }
    /// One pass of the recycling mode.
    void WrapContent();
    virtual void UpdateItem(const Ref<Object>& item, int index);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void OnCentered(Ref<Object> item);
    void SetDot(int k, bool on);
    void RefreshButtons(const Ref<Object>& item);
    void Reposition();
    void SetUpRecycling();
    void OnScrolled(Vec2);
    void Play(const std::string& sound);
    Ref<Object> AddChild(const std::string& templateName, Ref<Object> parent);
    Task CenterFirstTime(int index);

    Ref<Object> selectedItemGo;
    Ref<Component> swipeViewListener;
    Callback<> swipeViewDelegate;
    int maxPageDotIndex = 0;
    bool mIsReset = false;
    bool mRecycling = false;
    size_t mEditorItems = 0;
    std::vector<Ref<Object>> mChildren;
};

} // namespace hv
