#pragma once
/// Draws an input field's selection and blinking caret over its text label. Added by the field to the label's
/// object; not for templates.
#include "engine/Ui.h"

namespace hv {

class InputField;

class InputCaret : public Graphic {
public:
    static constexpr float kCaretWidth = 2;
    Ref<InputField> field;
    InputCaret() { raycastTarget = false; }
    void Draw(DrawContext& ctx) override;
};

} // namespace hv
