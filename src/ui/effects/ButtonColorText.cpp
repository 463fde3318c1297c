/*
 * Finds the button on its own object and a label beneath it once, at creation, then sets the
 * label's colour every frame, which overwrites a colour set elsewhere.
 */
#include "ui/effects/ButtonColorText.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace hv {

void ButtonColorText::Describe(Class<ButtonColorText>& c) {
    c.Field("_DefaultColor", &ButtonColorText::_DefaultColor);
    c.Field("_DisabledColor", &ButtonColorText::_DisabledColor);
}
HV_COMPONENT(ButtonColorText);

void ButtonColorText::OnCreated() {
    thisButton = Get<Button>();
    _ButtonText = Obj().GetInChildren<Label>(true);
}

void ButtonColorText::OnFrame() {
    // Either widget may be absent from the template.
    if (!thisButton || !_ButtonText) return;
    _ButtonText->SetColor(thisButton->interactable ? _DefaultColor : _DisabledColor);
}

} // namespace hv
