#pragma once
// While its button is held down, shows the label in its pressed colour (or pressed outline) and the pressed
// background; on release, back to normal. A button that is not interactable changes nothing.
#include "base/EnumNames.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/widgets/WidgetFields.h"
#include <optional>

namespace hv {

class Button;
class Label;

enum class ButtonTextColorType : int32_t { Colour = 0, Material = 1 };
HV_ENUM_NAMES(ButtonTextColorType, Colour, Material)

class ButtonTextColorHandler : public Component {
public:
    static void Describe(Class<ButtonTextColorHandler>& c);

    ButtonTextColorType _ButtonTextColorType = ButtonTextColorType::Colour;
    Ref<Label> _TextForColorChange;
    Color _NormalColor{0, 0, 0, 1};
    Color _PressedColor{1, 1, 1, 1};
    /// Under Material: the label's outline colour, the look its font material gives it.
    std::optional<Color> _NormalFontMaterialPreset, _PressedFontMaterialPreset;
    Ref<Object> _PressedBG;
    Ref<Button> _button;

    void OnCreated() override;
    void OnFrame() override;
    void OnPointerDown() { Apply(true); }
    void OnPointerUp() { Apply(false); }

private:
    void Apply(bool pressed);
    bool mDown = false;
};

} // namespace hv
