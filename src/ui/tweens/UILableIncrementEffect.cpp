/*
 * Holds a target balance and lets a coroutine walk the label's number up to it. SetChipBalance is
 * the way in: it drops calls while the lock is on, stores the old and new targets and starts Roll,
 * which reads them after the delay. The spin broadcasts and SetLockUpdate share that one lock, so
 * a SpinStop also lifts a lock set by code.
 */
#include "ui/tweens/UILableIncrementEffect.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenScale.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include <cmath>

namespace hv {

void UILableIncrementEffect::Describe(Class<UILableIncrementEffect>& c) {
    c.Field("label", &UILableIncrementEffect::_label);
    c.Field("incrementSound", &UILableIncrementEffect::_incrementSound);
    c.Field("completeSound", &UILableIncrementEffect::_completeSound);
    c.Field("sound", &UILableIncrementEffect::_sound);
    c.Field("delay", &UILableIncrementEffect::_delay);
    c.Field("tweenScale", &UILableIncrementEffect::_TweenScale);
}
HV_COMPONENT(UILableIncrementEffect);

namespace {
void Switch(const Ref<Object>& sound, bool on) {
    if (sound) sound->SetActive(on);
}
} // namespace

void UILableIncrementEffect::OnCreated() {
    if (!_label) _label = Get<Label>();
    BroadcastManager::AddListener(Ref<Component>(this), {BroadcastKeys::SpinStart, BroadcastKeys::SpinStop});
}

void UILableIncrementEffect::OnDestroyed() {
    BroadcastManager::RemoveListener({BroadcastKeys::SpinStart, BroadcastKeys::SpinStop}, Ref<Component>(this));
}

void UILableIncrementEffect::BroadcastMessage(BroadcastKeys key, const std::optional<Args>&) {
    if (key == BroadcastKeys::SpinStart) lockBalanceUpdate = true;
    if (key == BroadcastKeys::SpinStop) lockBalanceUpdate = false;
}

void UILableIncrementEffect::SetChipBalance(double balance) {
    if (lockBalanceUpdate) return;
    // Both fields at -1 mean that no balance was taken yet. A first 10.7 gives previous 10.7 and
    // current 10, so Roll finds no rise and shows 10 without counting. Later calls start from the
    // last target.
    bool first = mPrevBalance == -1 && mCurrentBalance == -1;
    mPrevBalance = first ? balance : mCurrentBalance;
    mCurrentBalance = std::floor(balance);
    if (mCurrentBalance != mPrevBalance || first) Start(Roll(), "roll");
}

Task UILableIncrementEffect::Roll() {
    if (_delay > 0) co_await Seconds(_delay);
    if (mCurrentBalance > mPrevBalance) {
        if (mPrevBalance != -1 && !_sound.empty())
            if (auto sounds = SoundManager::instance()) sounds->PlaySingle(AudioClips::Find(_sound), true);
        Switch(_incrementSound, true);
        Switch(_completeSound, false);
        if (_TweenScale) _TweenScale->PlayForward();
        // The locals fix this roll's span, so a later SetChipBalance does not move its target.
        // From 100 to 200, 1.1 seconds gives k = 0.5 and shows 150.
        auto start = static_cast<float>(mPrevBalance), target = static_cast<float>(mCurrentBalance);
        float elapsed = 0;
        while (elapsed <= kRollSeconds) {
            float k = std::min(elapsed / kRollSeconds, 1.f);
            score = std::floor(start + (target - start) * k);
            mPrevBalance = score;
            Show(score);
            co_await NextFrame();
            elapsed += Engine::Get().GetClock().Delta();
        }
    }
    // The loop's last frame usually falls short of the target, so the exact figure is written
    // here. A fall or a first balance skips the loop and comes straight to this line.
    Show(mCurrentBalance);
    Switch(_incrementSound, false);
    Switch(_completeSound, true);
    co_await Seconds(kSettleSeconds);
}

void UILableIncrementEffect::Show(double v) const {
    if (_label) _label->SetText(GorvikUtils::ConvertWesternFormat(v));
}

} // namespace hv
