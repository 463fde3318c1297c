/*
 * Runs the replay, the bursts, the taps and the switching as separate looping tasks, each with its
 * own period, so that none waits for another. The fades need no task: the fader reports to
 * FadeComplete, which starts the opposite fade. OnFirstFrame starts only what has its field set,
 * and the tasks that walk a list rely on that check.
 */
#include "ui/showcase/FxShowcase.h"
#include "engine/widgets/Button.h"
#include "ui/effects/UIClickParticleManager.h"
#include "ui/tweens/UIAnimHelper.h"
#include "ui/tweens/UIFaderScript.h"
#include "ui/tweens/ZtUITweenSequence.h"

namespace hv {

void FxShowcase::Describe(Class<FxShowcase>& c) {
    c.Field("fader", &FxShowcase::fader);
    c.Field("sequence", &FxShowcase::sequence);
    c.Field("sequenceEvery", &FxShowcase::sequenceEvery);
    c.Field("bursts", &FxShowcase::bursts);
    c.Field("burstEvery", &FxShowcase::burstEvery);
    c.Field("tapped", &FxShowcase::tapped);
    c.Field("tapEvery", &FxShowcase::tapEvery);
    c.Field("disabledHelper", &FxShowcase::disabledHelper);
    c.Field("switchedButton", &FxShowcase::switchedButton);
    c.Field("switchEvery", &FxShowcase::switchEvery);
}
HV_COMPONENT(FxShowcase);

void FxShowcase::OnFirstFrame() {
    if (fader) fader->SetFadeCallback(Ref<Component>(this));
    if (sequence) Start(Replay(), "sequence");
    if (!bursts.empty()) Start(Burst(), "bursts");
    if (!tapped.empty()) Start(TapInTurn(), "taps");
    if (disabledHelper) disabledHelper->SetAnimatorDisabledState(true);
    if (switchedButton) Start(Switch(), "switch");
}

// A fade that has ended turns into the other one, for ever.
void FxShowcase::FadeComplete(bool isFadeOut) {
    if (!fader) return;
    if (isFadeOut)
        fader->FadeIn();
    else
        fader->FadeOut();
}

Task FxShowcase::Replay() {
    // The sequence's panel may be taken off the page while it replays: then there is nothing left to replay.
    while (sequence) {
        sequence->BeginSequence();
        co_await Seconds(sequenceEvery);
    }
}

// Wraps its index by the list's size, so the list must not be empty; OnFirstFrame starts the task
// only when it has entries. An unset spot or an absent manager costs one turn, not the loop.
Task FxShowcase::Burst() {
    for (size_t i = 0;; i = (i + 1) % bursts.size()) {
        if (auto manager = UIClickParticleManager::Instance(); manager && bursts[i])
            manager->PlayParticleSystemAtTouchPos(bursts[i]->CanvasCenter());
        co_await Seconds(burstEvery);
    }
}

Task FxShowcase::TapInTurn() {
    for (size_t i = 0;; i = (i + 1) % tapped.size()) {
        // Half the period goes before the tap and half after it: with 1.2 s the first tap comes at
        // 0.6 s, the next at 1.8 s.
        co_await Seconds(tapEvery / 2);
        if (tapped[i]) tapped[i]->Click();
        co_await Seconds(tapEvery / 2);
    }
}

Task FxShowcase::Switch() {
    while (true) {
        // Waiting first leaves the button in its initial state for one whole period.
        co_await Seconds(switchEvery);
        if (switchedButton) switchedButton->SetInteractable(!switchedButton->interactable);
    }
}

} // namespace hv
