/*
 * Runs the ticker as one coroutine, started on the first frame, which writes the panel's position,
 * steps it by the frame time and waits.
 */
#include "ui/controls/layout/MarqueeRectTransform.h"
#include "engine/Engine.h"

namespace hv {

void MarqueeRectTransform::Describe(Class<MarqueeRectTransform>& c) {
    c.Field("speed", &MarqueeRectTransform::speed);
    c.Field("endPos", &MarqueeRectTransform::endPos);
    c.Field("resetPos", &MarqueeRectTransform::resetPos);
}
HV_COMPONENT(MarqueeRectTransform);

void MarqueeRectTransform::OnFirstFrame() {
    _MarqueeRectTx = Owner();
    Start(Run(), "marquee");
}

Task MarqueeRectTransform::Run() {
    if (!_MarqueeRectTx) co_return;
    Vec2 start = _MarqueeRectTx->Place().position;
    float x = start.x;
    // Chosen once and kept after each jump: starting at 300 with endPos -200 gives -1, and speed
    // 10 over 0.02 s moves 2 units left.
    float direction = x > endPos ? -1.f : 1.f;
    while (_MarqueeRectTx) {
        _MarqueeRectTx->SetPosition({x, start.y});
        x += direction * speed * kUnitsPerSpeed * Engine::Get().GetClock().Delta();
        if ((direction > 0 && x >= endPos) || (direction < 0 && x <= endPos)) x = resetPos;
        co_await NextFrame();
    }
}

} // namespace hv
