/*
 * Exposes the components' fields by name and marks the world dirty when a change can alter what is
 * shown. The setters compare first, so storing an equal value causes no extra work. Code that
 * writes the public fields directly gets no such mark and must call MarkDirty itself.
 */
#include "engine/Canvas.h"
#include "engine/Engine.h"

namespace hv {

void Canvas::Describe(Class<Canvas>& c) {
    c.Field("sortingOrder", &Canvas::sortingOrder);
    c.Field("reference", &Canvas::reference);
    c.Field("keepShape", &Canvas::keepShape);
}
// Overwrites the object's placement on every enabling, so a placement set earlier does not
// survive.
void Canvas::OnEnabled() {
    Placement p = Obj().Place();
    p.anchorMin = {0, 0};
    p.anchorMax = {1, 1};
    p.pivot = {0, 0};
    p.position = {0, 0};
    p.size = {0, 0};
    Obj().SetPlacement(p);
    Engine::Get().GetWorld().MarkDirty();
}
void Canvas::OnDisabled() { Engine::Get().GetWorld().MarkDirty(); }
HV_COMPONENT(Canvas);

void Graphic::Describe(Class<Graphic>& c) {
    c.Field("color", &Graphic::color);
    c.Field("raycastTarget", &Graphic::raycastTarget);
}
// Canvas y points up and pixel y down: at scale 2 in a 1500 pixel high window, (10, 20) becomes
// (20, 1460).
void Graphic::PixelCorners(const DrawContext& ctx, Vec2 (&out)[4]) const {
    Vec2 c[4];
    Obj().CanvasCorners(c);
    for (int i = 0; i < 4; ++i)
        out[i] = ctx.ToPixels(c[i]);
}
void Graphic::SetColor(Color c) {
    if (color == c) return;
    color = c;
    Engine::Get().GetWorld().MarkDirty();
}
void Graphic::OnEnabled() { Engine::Get().GetWorld().MarkDirty(); }
void Graphic::OnDisabled() { Engine::Get().GetWorld().MarkDirty(); }

void CanvasGroup::Describe(Class<CanvasGroup>& c) {
    c.Field("alpha", &CanvasGroup::alpha);
    c.Field("interactable", &CanvasGroup::interactable);
    c.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}
void CanvasGroup::SetAlpha(float a) {
    if (alpha == a) return;
    alpha = a;
    Engine::Get().GetWorld().MarkDirty();
}
HV_COMPONENT(CanvasGroup);

void Clip::Describe(Class<Clip>&) {}
HV_COMPONENT(Clip);

} // namespace hv
