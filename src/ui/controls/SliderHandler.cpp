/*
 * Writes the slider's current value into a label whenever the bound change method runs.
 */
#include "ui/controls/SliderHandler.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"

namespace hv {

void SliderHandler::Describe(Class<SliderHandler>& c) {
    c.Field("_slider", &SliderHandler::_slider);
    c.Field("_sliderValue", &SliderHandler::_sliderValue);
    c.Method("OnValueChanged", &SliderHandler::OnValueChanged);
}
HV_COMPONENT(SliderHandler);

// The call carries no value, so it is read from the slider; a missing slider or label makes this
// do nothing.
void SliderHandler::OnValueChanged() {
    if (!_slider || !_sliderValue) return;
    _sliderValue->SetText("speed : " + GorvikUtils::ConvertWesternWithTwodigitDecimal(_slider->Value()));
}

} // namespace hv
