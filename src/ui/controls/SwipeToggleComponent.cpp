/*
 * Animates a switch between two states, with OnFrame advancing the progress t. While a switch
 * runs, isOn still holds the state it started from and flips only at the end, so SetOn reads it as
 * the origin, not the target.
 */
#include "ui/controls/SwipeToggleComponent.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"

namespace hv {

namespace {
constexpr float kHalf = 0.5f;
Color Opaque(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), 1};
}
} // namespace

void SwipeToggleComponent::Describe(Class<SwipeToggleComponent>& c) {
    c.Field("isOn", &SwipeToggleComponent::isOn);
    c.Field("onColorBg", &SwipeToggleComponent::onColorBg);
    c.Field("offColorBg", &SwipeToggleComponent::offColorBg);
    c.Field("toggleBgImage", &SwipeToggleComponent::toggleBgImage);
    c.Field("toggle", &SwipeToggleComponent::toggle);
    c.Field("handle", &SwipeToggleComponent::handle);
    c.Field("handleOffset", &SwipeToggleComponent::handleOffset);
    c.Field("speed", &SwipeToggleComponent::speed);
    c.Method("Switching", &SwipeToggleComponent::Switching);
}
HV_COMPONENT(SwipeToggleComponent);

void SwipeToggleComponent::OnCreated() {
    // Without a track or knob handleTransform stays unset, and only the background changes.
    if (!handle || !toggle) return;
    handleTransform = handle;
    handleSize = handleTransform->Size().x;
    // A track of 100, a knob of 40 and an offset of 5 give 50 - 20 - 5 = 25, and -25 for off.
    onPosX = toggle->Size().x * kHalf - handleSize * kHalf - handleOffset;
    offPosX = -onPosX;
}

void SwipeToggleComponent::OnFirstFrame() {
    if (toggleBgImage) toggleBgImage->SetColor(isOn ? onColorBg : offColorBg);
    if (handleTransform) handleTransform->SetPosition({isOn ? onPosX : offPosX, 0});
    mDrawn = true;
}

void SwipeToggleComponent::Switching() { switching = true; }

void SwipeToggleComponent::SetOn(bool on) {
    if (!mDrawn) {
        isOn = on;
        return;
    }
    if (!switching) {
        if (isOn != on) Switching();
        return;
    }
    if (isOn != on) return; // already on its way there
    // Under way away from `on`: the same stretch of travel, run the other way.
    isOn = !isOn;
    // Swapping the ends and mirroring t keeps the knob in place: 0.3 of the way from off to on is
    // 0.7 of the way from on to off.
    t = 1 - t;
}

void SwipeToggleComponent::OnFrame() {
    if (!switching) return;
    float step = speed * Engine::Get().GetClock().Delta();
    Color fromColor = isOn ? onColorBg : offColorBg, toColor = isOn ? offColorBg : onColorBg;
    float fromX = isOn ? onPosX : offPosX, toX = isOn ? offPosX : onPosX;
    // At speed 2 and a frame of 0.05 seconds, step is 0.1: the first frame draws the colour at 0.1
    // and the knob at 0.2.
    t += step;
    if (toggleBgImage) toggleBgImage->SetColor(Opaque(fromColor, toColor, t));
    t += step;
    if (handleTransform) handleTransform->SetPosition({Lerp(fromX, toX, t), 0});
    if (t <= 1) return;
    switching = false;
    // The next switch starts from zero progress, so t must be cleared here.
    t = 0;
    isOn = !isOn;
}

} // namespace hv
