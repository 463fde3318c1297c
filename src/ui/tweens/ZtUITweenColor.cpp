/*
 * Blends two colours over the base's timing and writes the result to the graphics found at
 * creation. OnFrame steps the time before it blends, so a leg that stops in this frame has already
 * cleared isPlaying and nothing more is pushed.
 */
#include "ui/tweens/ZtUITweenColor.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace hv {

void ZtUITweenColor::Describe(Class<ZtUITweenColor>& c) {
    c.Extends<ZtUITweenBase>();
    c.Field("startingColor", &ZtUITweenColor::startingColor);
    c.Field("endColor", &ZtUITweenColor::endColor);
}
HV_COMPONENT(ZtUITweenColor);

void ZtUITweenColor::OnCreated() {
    isPlaying = false;
    // Saves the designer's colours before a play style can swap them; PlayReverse reads these
    // copies.
    UpdateDefaultTargets();
    imageColor = Get<Image>();
    textColor = Get<Label>();
    for (auto& g : Obj().GetAll<Graphic>())
        if (!dynamic_cast<Image*>(g.Get()) && !dynamic_cast<Label*>(g.Get())) {
            materialColor = g;
            break;
        }
}

void ZtUITweenColor::Begin() {
    if (isPlaying && myTweenType == playStyles::SingleAndSwitch) ReverseInPlace();
    isPlaying = true;
}

void ZtUITweenColor::PlayReverse() {
    PlayReverseBetween(startingColor, endColor, startingColorOriginal, endColorOriginal);
}

void ZtUITweenColor::UpdateDefaultTargets() {
    startingColorOriginal = startingColor;
    endColorOriginal = endColor;
}

void ZtUITweenColor::Completed() {
    ZtUITweenBase::Completed();
    // Read after the listeners have run, so an end colour they change is the one stored.
    colorResults = endColor;
}

void ZtUITweenColor::OnFrame() {
    TimingStep();
    if (Moving()) colorResults = Lerp(startingColor, endColor, Factor());
    if (!isPlaying || !(delayOver || delay == 0)) return;
    if (imageColor) imageColor->SetColor(colorResults);
    if (materialColor) materialColor->SetColor(colorResults);
    if (textColor) textColor->SetColor(colorResults);
}

} // namespace hv
