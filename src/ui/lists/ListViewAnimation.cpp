#include "ui/lists/ListViewAnimation.h"
#include "engine/Log.h"

namespace hv {

void ListViewAnimation::Describe(Class<ListViewAnimation>& c) {
    c.Extends<AbstractListViewAnimation>();
    c.Field("timer", &ListViewAnimation::timer);
    c.Field("sheen", &ListViewAnimation::sheen);
}
HV_COMPONENT(ListViewAnimation);

void ListViewAnimation::ListViewScrollState(bool isScroll) {
    if (isScroll == mIsScrolling) return;
    LogDebug("ui", "[Animation] ScrollStateChange : {}", isScroll ? "True" : "False");
    mIsScrolling = isScroll;
    StopAnimation();
    if (!mIsScrolling) mCycle = Start(Cycle(), "sheen");
}

void ListViewAnimation::AnimateListView(const std::vector<Ref<Object>>& rectTransforms) {
    StopAnimation();
    AnimationAssetInfos.clear();
    if (rectTransforms.empty()) return;
    for (auto& row : rectTransforms)
        if (auto found = row ? row->FindDeep(sheen) : nullptr) AnimationAssetInfos.push_back(found);
    StopAnimation();
    mCycle = Start(Cycle(), "sheen");
}

void ListViewAnimation::StopAnimation() {
    if (mCycle) StopTask(mCycle);
    mCycle = {};
    for (auto& s : AnimationAssetInfos)
        if (s) s->SetActive(false);
}

Task ListViewAnimation::Cycle() {
    co_await NextFrame();
    if (AnimationAssetInfos.empty()) co_return;
    size_t i = 0, previous = AnimationAssetInfos.size() - 1;
    while (true) {
        if (auto& p = AnimationAssetInfos[previous]) p->SetActive(false);
        if (auto& now = AnimationAssetInfos[i]) now->SetActive(true);
        co_await Seconds(timer);
        previous = i;
        i = (i + 1) % AnimationAssetInfos.size();
    }
}

void ListViewAnimation::OnDestroyed() { StopTasks(); }

} // namespace hv
