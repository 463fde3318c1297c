#pragma once
// A sheen that runs over the rows in view, one row after another in a loop, while the list is still; every sheen
// goes out as soon as the list moves. A row takes part when its ZtAnimationAsset has a Sheen entry (no fallback to
// its default entry): that template is made once under the row and switched on for `timer` seconds. A row without
// an animation asset may instead carry its sheen as a child named `sheen`, inactive in the template.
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
    Ref<Object> SheenOf(const Ref<Object>& row) const;
    void StopAnimation();
    Task Cycle();

    bool mIsScrolling = false;
    std::vector<Ref<Object>> AnimationAssetInfos; // the sheens of the rows in view, in row order
    TaskHandle mCycle;
};

} // namespace hv
