/*
 * Creation hooks the component to its control and prepares one instance of the configured effect
 * with its systems stopped. Each click moves that same instance to the touch point, plays all its
 * systems and starts the delayed notice to `assetParser`.
 */
#include "ui/effects/PlayParticleAnimationOnClick.h"
#include "app/config/AnimationConfig.h"
#include "app/core/AssetParser.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void PlayParticleAnimationOnClick::Describe(Class<PlayParticleAnimationOnClick>& c) {
    c.Field("assetParser", &PlayParticleAnimationOnClick::assetParser);
    c.Field("_SortOrder", &PlayParticleAnimationOnClick::_SortOrder);
    c.Method("OnClick", &PlayParticleAnimationOnClick::OnClick);
    c.Method("OnToggleChanged", &PlayParticleAnimationOnClick::OnToggleChanged);
}
HV_COMPONENT(PlayParticleAnimationOnClick);

void PlayParticleAnimationOnClick::OnCreated() {
    // With both on the object the button wins, and the toggle is not listened to.
    if (auto button = Get<Button>())
        button->onClick.Add(Callback<>::Bind(this, &PlayParticleAnimationOnClick::OnClick));
    else if (auto toggle = Get<Toggle>())
        toggle->onValueChanged.Add(Callback<bool>::Bind(this, &PlayParticleAnimationOnClick::OnToggleChanged));
    auto config = AnimationConfig::Current();
    // The listener is already bound at this point, so a control without a configured effect still
    // sends the notice when clicked.
    if (!config || config->ButtonClickAnimation.empty()) return;
    clickEffect = Engine::Get().GetAssets().Instantiate(config->ButtonClickAnimation, Owner());
    std::vector<Ref<ParticleSystem>> systems;
    clickEffect->GetAllInChildren<ParticleSystem>(systems, true);
    // The instance hangs under the control from now on, so its systems are kept still until
    // OnClick plays them.
    for (auto& ps : systems)
        ps->Stop(true);
    // Without a sorting order the effect shows behind the control's contents; with one, over all of them.
    if (_SortOrder > 0)
        clickEffect->SetAsLastSibling();
    else
        clickEffect->SetSiblingIndex(0);
}

void PlayParticleAnimationOnClick::OnDestroyed() { Destroy(clickEffect); }

void PlayParticleAnimationOnClick::OnToggleChanged(bool isSelected) {
    // Switching off neither plays the effect nor sends the notice.
    if (isSelected) OnClick();
}

void PlayParticleAnimationOnClick::OnClick() {
    if (clickEffect) {
        PlaceAtCanvas(*clickEffect, TouchPointOn(Obj()));
        std::vector<Ref<ParticleSystem>> systems;
        clickEffect->GetAllInChildren<ParticleSystem>(systems, true);
        for (auto& ps : systems)
            ps->Play();
    }
    // An object that is inactive, itself or through an ancestor, starts no notice.
    if (Obj().ActiveInHierarchy()) Start(NotifyLater(), "notify");
}

Task PlayParticleAnimationOnClick::NotifyLater() {
    co_await Seconds(kNoticeDelay);
    // Tested after the wait, so what counts is the reference as it stands then, not at the click.
    if (assetParser) assetParser->PopupTurnedOff();
}

} // namespace hv
