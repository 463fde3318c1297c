#pragma once
/// The pointer behaviour and looks that every control shares: normal, hover, pressed and disabled.
///
/// Three states are kept apart: a control is *shown* when its object is active, *enabled* when its component is,
/// and *interactable* when its own flag is set and no CanvasGroup above it turns interaction off. A disabled or
/// not interactable control still takes the pointer (a tap on it goes nowhere else) but does nothing with it.
/// Looks apply to `target` (the object's own graphic by default): a colour for each state when given, else one
/// derived from the graphic's own colour; a sprite for each state when the target is an Image; and `pressedScale`.
#include "engine/Ui.h"
#include "engine/widgets/WidgetFields.h"
#include <optional>

namespace hv {

class Image;

class Selectable : public Component, public IPointerHandler {
public:
    enum class Look : uint8_t { Normal, Hover, Pressed, Disabled };
    static void Describe(Class<Selectable>& c);

    bool interactable = true;
    Ref<Graphic> target;
    std::optional<Color> normalColor, hoverColor, pressedColor, disabledColor;
    SpriteName hoverSprite, pressedSprite, disabledSprite;
    float pressedScale = 1;

    bool IsInteractable() const;
    void SetInteractable(bool on);
    Look CurrentLook() const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;

protected:
    void ApplyLook();

private:
    Color ColorFor(Look look) const;
    bool mHover = false, mPressed = false, mCaptured = false;
    Color mBase;
    std::string mBaseSprite;
    Vec2 mBaseScale{1, 1};
};

} // namespace hv
