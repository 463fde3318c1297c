#pragma once
// Follows the toggle on its object: tints an image with the on or the off colour, and shows the object of the
// present state. Templates bind OnChangeValue and OnChangeToggleGo to the toggle's change.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Image;

class SwitchToggle : public Component {
public:
    static void Describe(Class<SwitchToggle>& c);
    Ref<Image> deactiveImage;
    Color errorColor = Color::Rgb(0xE0475B);  // while off
    Color activeColor = Color::Rgb(0x35D46A); // while on
    Ref<Object> activeGo;
    Ref<Object> deactiveGo;

    void OnChangeValue();
    void OnChangeToggleGo();

private:
    bool IsOn() const;
};

} // namespace hv
