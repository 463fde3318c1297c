/*
 * Fills the list and starts the countdown at once, then leaves the rest to three tasks. Roll runs
 * through once, while SendChips and BurstCoins loop for as long as the component's tasks run. Both
 * loops create their objects under `chipParent` and share `chipFrom`, `chipTo` and `chipEvery`;
 * `coinDelay` sets them apart.
 */
#include "ui/showcase/ToolkitShowcase.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleAttractor.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include "ui/lists/ListItemHandler.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"
#include "ui/tweens/UILabelIncrementEffects.h"
#include "ui/tweens/UILableIncrementEffect.h"

namespace hv {

void ToolkitShowcase::Describe(Class<ToolkitShowcase>& c) {
    c.Field("list", &ToolkitShowcase::list);
    c.Field("rows", &ToolkitShowcase::rows);
    c.Field("countdown", &ToolkitShowcase::countdown);
    c.Field("countdownSeconds", &ToolkitShowcase::countdownSeconds);
    c.Field("rollUp", &ToolkitShowcase::rollUp);
    c.Field("balance", &ToolkitShowcase::balance);
    c.Field("chipTemplate", &ToolkitShowcase::chipTemplate);
    c.Field("chipParent", &ToolkitShowcase::chipParent);
    c.Field("chipFrom", &ToolkitShowcase::chipFrom);
    c.Field("chipTo", &ToolkitShowcase::chipTo);
    c.Field("chipEvery", &ToolkitShowcase::chipEvery);
    c.Field("coinTemplate", &ToolkitShowcase::coinTemplate);
    c.Field("coinDelay", &ToolkitShowcase::coinDelay);
}
HV_COMPONENT(ToolkitShowcase);

void ToolkitShowcase::OnFirstFrame() {
    if (list) {
        auto data = std::make_shared<ListItems>();
        data->reserve(static_cast<size_t>(rows));
        for (int i = 0; i < rows; ++i) {
            auto row = std::make_shared<CaptionRow>();
            row->label = "Row " + std::to_string(i + 1) + " of " + std::to_string(rows);
            data->push_back(row);
        }
        list->SetList(data);
    }
    // A double is a duration in seconds, here 5400 for an hour and a half; the 64-bit integer
    // overload would take a point in time instead.
    if (countdown) countdown->SetTimer(static_cast<double>(countdownSeconds), {}, true);
    // Started without a check, because Roll tests each of its fields itself.
    Start(Roll(), "roll");
    if (!chipTemplate.empty() && chipParent) Start(SendChips(), "chips");
    if (!coinTemplate.empty() && chipParent) Start(BurstCoins(), "coins");
}

// Gives both numbers a starting value first, so that the later values have something to roll from.
// The label's target follows one frame later, the balance's half a second after that.
Task ToolkitShowcase::Roll() {
    if (balance) balance->SetChipBalance(125000);
    if (rollUp) rollUp->SetValue(0.0);
    co_await NextFrame();
    if (rollUp) rollUp->SetValue("1,234,567", nullptr);
    co_await Seconds(0.5);
    if (balance) balance->SetChipBalance(250000);
}

Task ToolkitShowcase::SendChips() {
    while (true) {
        auto splash = Engine::Get().GetAssets().Instantiate(chipTemplate, chipParent);
        // Made anew for each splash, so that splashes still in flight do not share their
        // positions. An unset end leaves that position at its default.
        auto props = std::make_shared<ZentAnimationProperties>();
        if (chipFrom) props->StartPosition = CanvasPositionOf(*chipFrom);
        if (chipTo) props->EndPosition = CanvasPositionOf(*chipTo);
        // A template that yields no object, or one without the animation, skips this splash only;
        // the loop goes on after the wait.
        if (auto anim = splash ? splash->Get<ZentAbstractAnimation>() : nullptr)
            anim->StartAnimation(nullptr, Args{props});
        co_await Seconds(chipEvery);
    }
}

Task ToolkitShowcase::BurstCoins() {
    // Shifts the coins against the chips: with the defaults, chips start at about 0, 5 and 10 s
    // and coins at 0.8, 5.8 and 10.8 s.
    co_await Seconds(coinDelay);
    while (true) {
        if (auto burst = Engine::Get().GetAssets().Instantiate(coinTemplate, chipParent)) {
            if (chipFrom) PlaceAtCanvas(*burst, CanvasPositionOf(*chipFrom));
            std::vector<Ref<ParticleAttractor>> pulls;
            // The template cannot name the page's target, so each attractor in the new burst is
            // pointed at it here.
            burst->GetAllInChildren(pulls, true);
            for (auto& pull : pulls)
                pull->target = chipTo;
        }
        co_await Seconds(chipEvery);
    }
}

} // namespace hv
