#pragma once
/// A control that reports taps. Listeners accumulate: templates bind some, code adds more (AddFirst puts one in
/// front). A tap on a button that is not interactable reaches nothing.
#include "engine/widgets/Selectable.h"

namespace hv {

class Button : public Selectable {
public:
    static void Describe(Class<Button>& c);
    Event<> onClick;

    /// What a tap does, also for the drive tool and keyboard: runs the listeners when interactable.
    void Click();
    void OnClick(const PointerEvent&) override { Click(); }
};

} // namespace hv
