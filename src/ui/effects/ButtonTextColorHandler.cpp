/*
 * Turns the button's pressed look into a label and background change. OnFrame compares the look
 * with the last one it saw and calls Apply only when it flips; OnPointerDown and OnPointerUp reach
 * the same Apply by name, without touching that remembered state.
 */
#include "ui/effects/ButtonTextColorHandler.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace hv {

void ButtonTextColorHandler::Describe(Class<ButtonTextColorHandler>& c) {
    c.Field("_ButtonTextColorType", &ButtonTextColorHandler::_ButtonTextColorType);
    c.Field("_TextForColorChange", &ButtonTextColorHandler::_TextForColorChange);
    c.Field("_NormalColor", &ButtonTextColorHandler::_NormalColor);
    c.Field("_PressedColor", &ButtonTextColorHandler::_PressedColor);
    c.Field("_NormalFontMaterialPreset", &ButtonTextColorHandler::_NormalFontMaterialPreset);
    c.Field("_PressedFontMaterialPreset", &ButtonTextColorHandler::_PressedFontMaterialPreset);
    c.Field("_PressedBG", &ButtonTextColorHandler::_PressedBG);
    c.Method("OnPointerDown", &ButtonTextColorHandler::OnPointerDown);
    c.Method("OnPointerUp", &ButtonTextColorHandler::OnPointerUp);
}
HV_COMPONENT(ButtonTextColorHandler);

void ButtonTextColorHandler::OnCreated() { _button = Get<Button>(); }

// The button keeps the pointer to itself; its pressed look says when the pointer went down and up.
void ButtonTextColorHandler::OnFrame() {
    if (!_button) return;
    bool down = _button->CurrentLook() == Selectable::Look::Pressed;
    // The remembered state starts as not pressed, so the label keeps its template colours until
    // the first press.
    if (down == mDown) return;
    mDown = down;
    Apply(down);
}

void ButtonTextColorHandler::Apply(bool pressed) {
    // Only a button that exists and is not interactable stops the change; with no button at all,
    // the named methods still work.
    if (_button && !_button->interactable) return;
    if (_TextForColorChange) {
        if (_ButtonTextColorType == ButtonTextColorType::Material) {
            const auto& preset = pressed ? _PressedFontMaterialPreset : _NormalFontMaterialPreset;
            // A missing preset leaves the outline as it is, so a template may give just one of the
            // two.
            if (preset) {
                _TextForColorChange->outlineColor = *preset;
                _TextForColorChange->SetColor(_TextForColorChange->color); // redraw
            }
        } else {
            _TextForColorChange->SetColor(pressed ? _PressedColor : _NormalColor);
        }
    } else {
        GorvikUtils::Log("_TextForColorChange is null, please refer to get the text color change");
    }
    // The background follows the press even when no label is set.
    if (_PressedBG) _PressedBG->SetActive(pressed);
}

} // namespace hv
