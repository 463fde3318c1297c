/*
 * Turns events of a control into one-shot sounds: each handler passes its own key field to Play,
 * which forwards it to the shared sound manager. OnFirstFrame subscribes to a widget on the same
 * object, and OnDestroyed takes that subscription back. The hover and press handlers are not
 * subscribed here; Describe registers them by name so that they can be bound from outside.
 */
#include "media/sound/ZentSoundHandler.h"

#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Toggle.h"
#include "media/sound/ZentSoundManager.h"

namespace hv {

void ZentSoundHandler::Describe(Class<ZentSoundHandler>& c) {
    c.Field("_configFileName", &ZentSoundHandler::_configFileName);
    c.Field("_onClick", &ZentSoundHandler::_onClick);
    c.Field("_onMouseOver", &ZentSoundHandler::_onMouseOver);
    c.Field("_onMouseOut", &ZentSoundHandler::_onMouseOut);
    c.Field("_onPress", &ZentSoundHandler::_onPress);
    c.Field("_onRelease", &ZentSoundHandler::_onRelease);
    c.Field("_onEnable", &ZentSoundHandler::_onEnable);
    c.Field("_onDisable", &ZentSoundHandler::_onDisable);
    c.Method("OnMouseOver", &ZentSoundHandler::OnMouseOver);
    c.Method("OnMouseOut", &ZentSoundHandler::OnMouseOut);
    c.Method("OnPress", &ZentSoundHandler::OnPress);
    c.Method("OnRelease", &ZentSoundHandler::OnRelease);
}
HV_COMPONENT(ZentSoundHandler);

void ZentSoundHandler::Play(const std::string& key) {
    // An empty key means silence for that event; returning first also keeps Instance() from
    // creating the manager for nothing.
    if (key.empty()) return;
    ZentSoundManager::Instance()->PlaySound(key);
}

void ZentSoundHandler::OnFirstFrame() {
    mButton = Owner()->Get<Button>();
    if (mButton) {
        mButton->onClick.Add(Callback<>::Bind(this, &ZentSoundHandler::OnClick));
        // Leaves mToggle null, so an object with both widgets clicks once, through its button.
        return;
    }
    mToggle = Owner()->Get<Toggle>();
    if (mToggle) mToggle->onValueChanged.Add(Callback<bool>::Bind(this, &ZentSoundHandler::OnToggle));
}

void ZentSoundHandler::OnDestroyed() {
    if (mButton) mButton->onClick.Remove(Callback<>::Bind(this, &ZentSoundHandler::OnClick));
    if (mToggle) mToggle->onValueChanged.Remove(Callback<bool>::Bind(this, &ZentSoundHandler::OnToggle));
}

void ZentSoundHandler::OnEnabled() { Play(_onEnable); }
void ZentSoundHandler::OnDisabled() { Play(_onDisable); }
void ZentSoundHandler::OnClick() { Play(_onClick); }
void ZentSoundHandler::OnToggle(bool on) {
    if (on) Play(_onClick);
}
void ZentSoundHandler::OnMouseOver() { Play(_onMouseOver); }
void ZentSoundHandler::OnMouseOut() { Play(_onMouseOut); }
void ZentSoundHandler::OnPress() { Play(_onPress); }
void ZentSoundHandler::OnRelease() { Play(_onRelease); }

} // namespace hv
