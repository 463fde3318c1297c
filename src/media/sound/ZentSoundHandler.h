#pragma once
// Keyed sounds on a control: the click of the button on the same object (or, with no button, the toggle turning
// on), hover, leave, press and release (bindable by name), and the object being enabled or disabled.
#include "engine/Component.h"
#include "engine/Registry.h"

#include <string>

namespace hv {

class Button;
class Toggle;

class ZentSoundHandler final : public Component {
public:
    static void Describe(Class<ZentSoundHandler>& c);

    void OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void OnClick();
    void OnToggle(bool on);
    void OnMouseOver();
    void OnMouseOut();
    void OnPress();
    void OnRelease();

    std::string _configFileName;
    std::string _onClick, _onMouseOver, _onMouseOut, _onPress, _onRelease, _onEnable, _onDisable;

private:
    static void Play(const std::string& key);
    Ref<Button> mButton;
    Ref<Toggle> mToggle;
};

} // namespace hv
