#pragma once
// Keeps a button's label in one colour while the button is interactable and in another while it is not.
#include "engine/Math.h"
#include "engine/Registry.h"

namespace hv {

class Button;
class Label;

class ButtonColorText : public Component {
public:
    static void Describe(Class<ButtonColorText>& c);
    Ref<Button> thisButton;
    Ref<Label> _ButtonText;
    Color _DefaultColor{1, 1, 1, 1};
    Color _DisabledColor{0.5f, 0.5f, 0.5f, 1};
    void OnCreated() override;
    void OnFrame() override;
};

} // namespace hv
