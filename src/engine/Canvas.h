#pragma once
// The components the widget tree is made of: a Canvas at the root of each screen, the graphics that draw below it,
// and the groups and clips that fade, gate and cut what lies under them.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/draw/DrawList.h"

namespace hv {

/// What a graphic draws with: the list, the canvas scale and the inherited alpha.
struct DrawContext {
    DrawList& list;
    float scale;    // pixels per canvas unit
    float heightPx; // window height, to turn y up into y down
    float alpha = 1;
    /// The caller changes the colours of what is drawn before it shows (a material): nothing drawn here can count
    /// on a colour staying opaque.
    bool recoloured = false;
    Vec2 ToPixels(Vec2 canvas) const { return {canvas.x * scale, heightPx - canvas.y * scale}; }
};

class Canvas : public Component {
public:
    static void Describe(Class<Canvas>& c);
    int sortingOrder = 0;
    Vec2 reference{1334, 750};
    /// Keeps the reference's shape whatever the window's: a portrait screen in a landscape window is fitted to
    /// the window's height, with the sides widened, instead of being laid out as a landscape screen.
    bool keepShape = false;
    float Scale() const { return mScale; }
    Vec2 SizeUnits() const { return mUnits; }
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Ui;
    float mScale = 1;
    Vec2 mUnits;
};

/// Anything that draws. `raycastTarget` makes it take pointer events for its object.
class Graphic : public Component {
public:
    static void Describe(Class<Graphic>& c);
    Color color;
    bool raycastTarget = true;
    virtual void Draw(DrawContext& ctx) = 0;
    /// The rectangle in pixels (y down) as laid out: lower left of the local rect first.
    void PixelCorners(const DrawContext& ctx, Vec2 (&out)[4]) const;
    void SetColor(Color c);
    void OnEnabled() override;
    void OnDisabled() override;
};

/// Fades and gates everything below it.
class CanvasGroup : public Component {
public:
    static void Describe(Class<CanvasGroup>& c);
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    void SetAlpha(float a);
};

/// Clips everything below its object to its rectangle, for drawing and for input.
class Clip : public Component {
public:
    static void Describe(Class<Clip>& c);
};

} // namespace hv
