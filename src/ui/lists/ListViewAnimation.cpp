/*
 * Runs one coroutine that lights a single sheen at a time from a list collected for the rows in
 * view. AnimateListView rebuilds that list and starts the cycle; a change of scroll state stops it
 * or starts it again over the same list. Both go through StopAnimation first, so two cycles never
 * run together.
 */
#include "ui/lists/ListViewAnimation.h"
#include "app/core/GorvikUtils.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "ui/effects/ZtAnimationAsset.h"
#include <algorithm>

namespace hv {

void ListViewAnimation::Describe(Class<ListViewAnimation>& c) {
    c.Extends<AbstractListViewAnimation>();
    c.Field("timer", &ListViewAnimation::timer);
    c.Field("sheen", &ListViewAnimation::sheen);
}
HV_COMPONENT(ListViewAnimation);

// Every step of the sheen leaves a line in the debug log, so that a sheen that does not show can be followed.
void ListViewAnimation::ListViewScrollState(bool isScroll) {
    // A repeated report must not restart a running cycle from the first row.
    if (isScroll == mIsScrolling) return;
    GorvikUtils::Log(std::string("[Animation] ScrollStateChange : ") + (isScroll ? "True" : "False"));
    mIsScrolling = isScroll;
    StopAnimation();
    if (!mIsScrolling) mCycle = Start(Cycle(), "sheen");
}

void ListViewAnimation::AnimateListView(const std::vector<Ref<Object>>& rectTransforms) {
    GorvikUtils::Log("[Animation] rectTransforms Length : " + std::to_string(rectTransforms.size()));
    GorvikUtils::Log("[Animation] UpdateAnimationList");
    // Has to precede the clear: StopAnimation switches off the sheens still in the list, and once
    // dropped they could stay lit.
    StopAnimation();
    AnimationAssetInfos.clear();
    GorvikUtils::Log("[Animation] Reset");
    if (rectTransforms.empty()) return;
    for (auto& row : rectTransforms)
        if (auto found = SheenOf(row)) AnimationAssetInfos.push_back(found);
    // This second stop works on the new list, putting out sheens that were already active on their
    // rows.
    StopAnimation();
    mCycle = Start(Cycle(), "sheen");
}

Ref<Object> ListViewAnimation::SheenOf(const Ref<Object>& row) const {
    if (!row) return nullptr;
    auto asset = row->Get<ZtAnimationAsset>();
    if (!asset) return row->FindDeep(sheen);
    const ZtAnimationAssetInfo* info = asset->GetAnimationInfo(ZtAnimationKeys::Sheen, false);
    if (!info) return nullptr;
    // Made once per row object and kept with it: a recycled row shows the sheen of its template, whatever row it
    // shows.
    std::string name = "Sheen " + info->AnimationReference;
    std::replace(name.begin(), name.end(), '/', '.'); // a child's name, not a path
    // A reference "fx/gold" is looked up as "Sheen fx.gold", so later calls reuse the first copy
    // instead of adding another.
    if (auto made = row->Find(name)) return made;
    auto made = Engine::Get().GetAssets().Instantiate(info->AnimationReference, row);
    if (!made) return nullptr;
    made->SetName(name);
    made->SetActive(false);
    return made;
}

void ListViewAnimation::StopAnimation() {
    GorvikUtils::Log("[Animation] StopAnimation");
    if (mCycle) StopTask(mCycle);
    mCycle = {};
    for (auto& s : AnimationAssetInfos)
        if (s) {
            s->SetActive(false);
            GorvikUtils::Log("[Animation] stopAnimation for all items");
        }
}

Task ListViewAnimation::Cycle() {
    GorvikUtils::Log("[Animation] StartAnimation");
    co_await NextFrame();
    // A scroll stop can start the cycle before any sheen was collected; size() - 1 would then wrap
    // around.
    if (AnimationAssetInfos.empty()) co_return;
    size_t i = 0, previous = AnimationAssetInfos.size() - 1;
    while (true) {
        // With three sheens the first pass puts out 2 and lights 0, the next puts out 0 and lights
        // 1. A lone sheen goes off and straight on again, hence this order.
        if (auto& p = AnimationAssetInfos[previous]) p->SetActive(false);
        if (auto& now = AnimationAssetInfos[i]) now->SetActive(true);
        co_await Seconds(timer);
        previous = i;
        i = (i + 1) % AnimationAssetInfos.size();
    }
}

void ListViewAnimation::OnDestroyed() { StopTasks(); }

} // namespace hv
