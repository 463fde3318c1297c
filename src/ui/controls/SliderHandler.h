#pragma once
// Shows a slider's value beside it, with two decimals: "speed : 1.25". Bound to the slider's change.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Slider;
class Label;

class SliderHandler : public Component {
public:
    static void Describe(Class<SliderHandler>& c);
    Ref<Slider> _slider;
    Ref<Label> _sliderValue;
    void OnValueChanged();
};

} // namespace hv
