#pragma once
// A sheen that runs over the rows in view, one row after another in a loop, while the list is still; every sheen
// goes out as soon as the list moves. A row takes part when its template has a child named `sheen` (inactive in the
// template): that object is switched on for `timer` seconds.
#include "ui/lists/AbstractListViewAnimation.h"
#include <string>

namespace hv {

class ListViewAnimation : public AbstractListViewAnimation {
public:
    static void Describe(Class<ListViewAnimation>& c);

    float timer = 0.5f;          // seconds each row's sheen stays on
    std::string sheen = "Sheen"; // name of the sheen object in a row

    void ListViewScrollState(bool isScroll) override;
    void AnimateListView(const std::vector<Ref<Object>>& rectTransforms) override;

    bool IsScrolling() const { return mIsScrolling; }
    const std::vector<Ref<Object>>& Sheens() const { return AnimationAssetInfos; }
    void OnDestroyed() override;

private:
    void StopAnimation();
    Task Cycle();

    bool mIsScrolling = false;
    std::vector<Ref<Object>> AnimationAssetInfos; // the sheens of the rows in view, in row order
    TaskHandle mCycle;
};

} // namespace hv
