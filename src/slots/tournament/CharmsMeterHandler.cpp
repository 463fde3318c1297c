/*
 * Turns a count and its target into label text and a percentage for the meter animator. OnCreated
 * writes the stored count; after that BroadcastMessage drives the work: it writes the text, checks
 * the percentage and passes it to the animator, or makes one through LoadCharmsAnimator when there
 * is none yet. The handler owns that animator and takes it down in OnDestroyed. mLoading keeps a
 * second load from starting while one is under way.
 */
#include "slots/tournament/CharmsMeterHandler.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "slots/tournament/CharmsAbstractHandler.h"
#include "slots/tournament/CharmsData.h"
#include "slots/tournament/CharmsMeterObj.h"
#include <cmath>
#include <fmt/format.h>

namespace hv {

namespace {
constexpr float kFull = 100;

void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void Play(const Ref<Object>& object) {
    if (!object) return;
    if (auto particles = object->Get<ParticleSystem>()) particles->Play();
}

/// Counts as a float prints them: 5, 12.5.
std::string Count(float value) { return fmt::format("{}", value); }
} // namespace

void CharmsMeterHandler::Describe(Class<CharmsMeterHandler>& c) {
    c.Field("broadcastKeys", &CharmsMeterHandler::broadcastKeys);
    c.Field("charmsMeterObj", &CharmsMeterHandler::charmsMeterObj);
    c.Field("spinFromValue", &CharmsMeterHandler::spinFromValue);
    c.Field("spinToValue", &CharmsMeterHandler::spinToValue);
    c.Field("_SpinFromAndToValue", &CharmsMeterHandler::_SpinFromAndToValue);
    c.Field("_SoloAnimationObj", &CharmsMeterHandler::_SoloAnimationObj);
    c.Field("TourneySpinFromValue", &CharmsMeterHandler::TourneySpinFromValue);
    c.Field("TourneySpinToValue", &CharmsMeterHandler::TourneySpinToValue);
    c.Field("TourneySpinFromAndToValue", &CharmsMeterHandler::TourneySpinFromAndToValue);
    c.Field("_TourneyAnimationObj", &CharmsMeterHandler::_TourneyAnimationObj);
    c.Field("_AnimatorTemplate", &CharmsMeterHandler::_AnimatorTemplate);
}
HV_COMPONENT(CharmsMeterHandler);

void CharmsMeterHandler::OnCreated() {
    // Only the text and the visible parts are restored here; the liquid does not move until a
    // message brings a percentage.
    if (UserProperty::CharmsData && !UserProperty::CharmsData->Empty())
        if (auto data = UserProperty::CharmsData->FirstAs<CharmsData>()) {
            ShowCharms();
            FillSpinCount(data->xp, data->endxp);
        }
    if (!broadcastKeys.empty()) BroadcastManager::AddListener(Ref<Component>(this), broadcastKeys);
}

void CharmsMeterHandler::OnDestroyed() {
    if (mCharmsMeterAnimator) {
        // Tasks stop first, since a fill still running would go on using an animator that is being
        // destroyed.
        mCharmsMeterAnimator->StopTasks();
        Destroy(Ref<Component>(mCharmsMeterAnimator.Get()));
        mCharmsMeterAnimator = {};
    }
    if (!broadcastKeys.empty()) BroadcastManager::RemoveListener(broadcastKeys, Ref<Component>(this));
}

void CharmsMeterHandler::UpdateMeter() {
    if (mCharmsMeterAnimator) mCharmsMeterAnimator->UpdateCharms();
}

void CharmsMeterHandler::ShowCharms() {
    if (charmsMeterObj.size() < 2) return;
    for (size_t i = 0; i + 1 < charmsMeterObj.size(); ++i) {
        const auto& meter = charmsMeterObj[i];
        if (!meter) continue;
        if (meter->liquidFillSprite) meter->liquidFillSprite->SetActive(true);
        if (meter->outerGlowSprite) meter->outerGlowSprite->Owner()->SetActive(true);
    }
}

void CharmsMeterHandler::FillSpinCount(float fromVal, float toVal) {
    // A combined label takes the place of the two separate ones: 5 of 20 shows as "5/20", or else
    // as "5" and "20".
    if (_SpinFromAndToValue) {
        Write(_SpinFromAndToValue, Count(fromVal) + "/" + Count(toVal));
    } else {
        Write(spinFromValue, Count(fromVal));
        Write(spinToValue, Count(toVal));
    }
    if (TourneySpinFromAndToValue) {
        Write(TourneySpinFromAndToValue, Count(fromVal) + "/" + Count(toVal));
    } else {
        Write(TourneySpinFromValue, Count(fromVal));
        Write(TourneySpinToValue, Count(toVal));
    }
    Play(_SoloAnimationObj);
    // The tournament effect needs a count strictly between the ends: 5 of 20 plays it, 0 of 20 and
    // 20 of 20 do not.
    if (fromVal > 0 && fromVal < toVal) Play(_TourneyAnimationObj);
}

void CharmsMeterHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::ShowCharms && key != BroadcastKeys::UpdateCharms) return;
    if (!datas || datas->Empty()) return;
    // Done before the payload's type is known, so it still runs when the data turns out not to be
    // a count.
    if (key == BroadcastKeys::ShowCharms) ShowCharms();
    auto data = datas->FirstAs<CharmsData>();
    if (!data) {
        LogWarning("Slots", "the spin-progress payload is not a count");
        return;
    }
    FillSpinCount(data->xp, data->endxp);
    float percentage = data->xp / data->endxp * kFull;
    // Written as a negation so that NaN fails too: 0 of 0 gives NaN, 5 of 0 infinity and 25 of 20
    // gives 125, and none of them reaches the animator. 5 of 20 gives 25 and passes. The labels
    // have already changed by this point.
    if (!(percentage >= 0 && percentage <= kFull)) {
        LogInfo("Slots", "chamrsmeter fill percent is not correct- percentage : {}", percentage);
        return;
    }
    if (mCharmsMeterAnimator) return mCharmsMeterAnimator->AnimateCharms(percentage);
    if (!mLoading) Start(LoadCharmsAnimator(percentage), "charmsLoader");
}

Task CharmsMeterHandler::LoadCharmsAnimator(float percentage) {
    mLoading = true;
    auto config = SlotPopupConfig::Current();
    // The screen's own template comes before the configured one, yet it still needs a current
    // config, because Show is called only when there is one.
    const std::string name = !_AnimatorTemplate.empty() ? _AnimatorTemplate
                             : config                   ? config->_CharmsMeterAnimator.name
                                                        : std::string();
    Ref<Object> shown = config && !name.empty() ? SlotPopupConfig::Show(name) : Ref<Object>();
    auto animator = shown ? shown->Get<CharmsAbstractHandler>() : Ref<CharmsAbstractHandler>();
    if (animator) {
        mCharmsMeterAnimator = animator;
        Args meters;
        for (const auto& meter : charmsMeterObj)
            meters.Add(Value(meter));
        // The meters go in before the percentage, since AnimateCharms drops a value while either
        // meter is empty.
        animator->SetAsset(Value(Ref<Component>(this)), meters);
        animator->AnimateCharms(percentage);
    } else {
        // An object without an animator is of no use here and is destroyed. mCharmsMeterAnimator
        // stays empty, so a later message with a valid percentage tries again.
        if (shown) Destroy(shown);
        LogInfo("Slots", "chamrsmeter animator is null");
    }
    co_await NextFrame();
    mLoading = false;
}

} // namespace hv
