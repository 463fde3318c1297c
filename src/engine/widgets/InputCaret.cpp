/*
 * Paints the selection and then the caret bar of a focused field, turning the character places the
 * field reports in label space into window pixels.
 */
#include "engine/widgets/InputCaret.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/InputField.h"

namespace hv {

void InputCaret::Draw(DrawContext& ctx) {
    if (!field || !field->IsFocused()) return;
    auto frame = geometry::FrameOf(Obj(), ctx);
    const Rect& local = Obj().LocalRect();
    // The vertical axis flips: at scale 2, with the frame's top at pixel 100 and a label spanning
    // y 0 to 40, y 40 gives pixel 100 and y 0 gives 180.
    auto toPixels = [&](float x, float y) { // label space (y up) to window pixels
        return Vec2{frame.rect.x + (x - local.x) * ctx.scale, frame.rect.y + (local.y + local.h - y) * ctx.scale};
    };
    if (field->SelectionStart() != field->SelectionEnd()) {
        auto a = field->PlaceOf(field->SelectionStart()), b = field->PlaceOf(field->SelectionEnd());
        Vec2 p0 = toPixels(a.x, a.top), p1 = toPixels(b.x, b.bottom);
        ctx.list.AddQuad(0, Rect{p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, Rect{0, 0, 1, 1},
                         field->selectionColor.WithAlpha(field->selectionColor.a * ctx.alpha));
    }
    if (!field->CaretVisible()) return;
    auto c = field->PlaceOf(field->Caret());
    Vec2 top = toPixels(c.x, c.top), bottom = toPixels(c.x, c.bottom);
    // At least one pixel wide, so the caret still shows at scale 0.25, where it would be half a
    // pixel.
    float w = std::max(1.f, kCaretWidth * ctx.scale);
    ctx.list.AddQuad(0, Rect{top.x - w / 2, top.y, w, bottom.y - top.y}, Rect{0, 0, 1, 1},
                     field->caretColor.WithAlpha(field->caretColor.a * ctx.alpha));
}

} // namespace hv
