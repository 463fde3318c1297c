#pragma once
// A scroll view for a strip of pages, each one view wide, that its wrap-content keeps repositioning so the strip
// never ends and whose centre-on-child snaps the nearest page to the middle. It fits every page to the view (by size,
// or by scale when each page sits in an empty holder), remembers the centred page and the one before by name, and
// centres a chosen page on request. The pages are the children of the content. Screens that add pages call
// UpdateScrollItems again.
#include "engine/widgets/ScrollView.h"
#include <string>

namespace hv {

class CenterOnChild;
class WrapContent;

class UIEndlessScrollView : public ScrollView {
public:
    static void Describe(Class<UIEndlessScrollView>& c);

    Ref<WrapContent> _WrapContent;
    Ref<CenterOnChild> _CentreOnChild;
    Ref<Object> _CenterTo;
    bool _bCanResize = false;
    bool _bResizeWithAspectRatio = true;
    bool _bDoesParentIsAnEmptyHolder = false;

    const std::string& PageID() const { return mPageID; }
    void SetPageID(std::string id) { mPageID = std::move(id); }
    const std::string& LastPageID() const { return mLastPageID; }
    void SetLastPageID(std::string id) { mLastPageID = std::move(id); }

    /// Fits every page to the view.
    void UpdateScrollItems();
    /// Centres _CenterTo when it is set.
    void SwitchToItem();
    /// Centres `item` when _CenterTo is set and the item is given.
    void SwitchToItem(Ref<Object> item);

    void OnFirstFrame() override;

private:
    void OnPageCentred(Ref<Object> page);
    void OnScrollBegin(const PointerEvent&);
    void OnScrollEnd();
    std::vector<Ref<Object>> Pages() const;
    void GiveRoom();

    std::string mPageID, mLastPageID;
};

} // namespace hv
