/*
 * Turns pointer events and the interactable state into one of four looks and paints it on the
 * target. The handlers only set the hover and press flags; ApplyLook then derives the look through
 * CurrentLook and writes colour, sprite and scale. Each look is computed from the base values
 * taken in OnCreated, never from what is on screen, so repeated changes do not build up.
 */
#include "engine/widgets/Selectable.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/Image.h"
#include <algorithm>

namespace hv {

namespace {
constexpr float kHoverLighten = 0.12f;
constexpr float kPressedDarken = 0.18f;
constexpr float kDisabledAlpha = 0.55f;

// Keeps the alpha of `a`, so lightening or darkening does not change transparency.
Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), a.a}; }
} // namespace

void Selectable::Describe(Class<Selectable>& c) {
    c.Field("interactable", &Selectable::interactable);
    c.Field("target", &Selectable::target);
    c.Field("normalColor", &Selectable::normalColor);
    c.Field("hoverColor", &Selectable::hoverColor);
    c.Field("pressedColor", &Selectable::pressedColor);
    c.Field("disabledColor", &Selectable::disabledColor);
    c.Field("hoverSprite", &Selectable::hoverSprite);
    c.Field("pressedSprite", &Selectable::pressedSprite);
    c.Field("disabledSprite", &Selectable::disabledSprite);
    c.Field("pressedScale", &Selectable::pressedScale);
    c.Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && geometry::InteractableInTree(Obj());
}

// Writing the `interactable` field directly neither repaints nor drops a press, so changes at run
// time should come through here.
void Selectable::SetInteractable(bool on) {
    if (interactable == on) return;
    interactable = on;
    if (!on) mPressed = mHover = false;
    ApplyLook();
}

// Disabled outranks the pointer flags. A press whose pointer has slid off shows Hover, and shows
// Pressed again once it returns.
Selectable::Look Selectable::CurrentLook() const {
    if (!IsInteractable()) return Look::Disabled;
    if (mPressed && mHover) return Look::Pressed;
    if (mPressed || mHover) return Look::Hover;
    return Look::Normal;
}

// Has to run before the first ApplyLook, which would otherwise paint unset base values over the
// target's own.
void Selectable::OnCreated() {
    if (!target) target = Get<Graphic>();
    if (target) mBase = target->color;
    if (auto img = Ref<Image>::Cast(target)) mBaseSprite = img->sprite.name;
    mBaseScale = Obj().Place().scale;
}

void Selectable::OnEnabled() { ApplyLook(); }

void Selectable::OnDisabled() {
    mHover = mPressed = mCaptured = false;
    ApplyLook();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    mHover = true;
    ApplyLook();
}
void Selectable::OnPointerExit(const PointerEvent&) {
    mHover = false;
    ApplyLook();
}
void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    // Hover is set too, because Pressed needs both flags and a touch may not have entered first.
    mPressed = mHover = true;
    ApplyLook();
}
void Selectable::OnPointerUp(const PointerEvent&) {
    // Cleared without asking IsInteractable, so a control turned off in mid-press does not stay
    // pressed.
    mPressed = false;
    mHover = false; // a touch has no hover once it lifts
    ApplyLook();
}

// Given colours tint the graphic's own by multiplication. Missing hover and pressed colours derive
// from the normal look: a channel of 0.5 becomes 0.56 on hover and 0.41 when pressed.
Color Selectable::ColorFor(Look look) const {
    Color base = normalColor ? *normalColor * mBase : mBase;
    switch (look) {
    case Look::Normal:
        return base;
    case Look::Hover:
        return hoverColor ? *hoverColor * mBase : Mix(base, Color{1, 1, 1, 1}, kHoverLighten);
    case Look::Pressed:
        return pressedColor ? *pressedColor * mBase : Mix(base, Color{0, 0, 0, 1}, kPressedDarken);
    case Look::Disabled:
        break;
    }
    if (disabledColor) return *disabledColor * mBase;
    return base.WithAlpha(base.a * kDisabledAlpha);
}

void Selectable::ApplyLook() {
    Look look = CurrentLook();
    if (target) {
        target->SetColor(ColorFor(look));
        if (auto img = Ref<Image>::Cast(target)) {
            const SpriteName* swap = look == Look::Hover      ? &hoverSprite
                                     : look == Look::Pressed  ? &pressedSprite
                                     : look == Look::Disabled ? &disabledSprite
                                                              : nullptr;
            // An empty name falls back to the base sprite, which also undoes the swap of the
            // previous look.
            img->SetSprite(swap && !swap->Empty() ? swap->name : mBaseSprite);
            // Greying out stands in only where neither a disabled sprite nor a disabled colour was
            // given.
            img->SetDesaturate(look == Look::Disabled && disabledSprite.Empty() && !disabledColor);
        }
    }
    Vec2 scale = look == Look::Pressed ? mBaseScale * pressedScale : mBaseScale;
    geometry::SetScale(Obj(), scale);
}

} // namespace hv
