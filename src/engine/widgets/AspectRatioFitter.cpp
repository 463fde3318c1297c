/*
 * Derives the height from the current width, leaving the size alone when aspect is zero or
 * negative.
 */
#include "engine/widgets/AspectRatioFitter.h"
#include <algorithm>

namespace hv {

void AspectRatioFitter::Describe(Class<AspectRatioFitter>& c) {
    c.Field("aspect", &AspectRatioFitter::aspect);
    c.Field("frame", &AspectRatioFitter::frame);
    c.Field("maxHeight", &AspectRatioFitter::maxHeight);
}

bool AspectRatioFitter::Apply() {
    if (aspect <= 0) return false;
    const float inner = std::max(0.f, Obj().LocalRect().w - frame.Horizontal());
    // Width 220 with 20 of frame each way and aspect 2 gives 200 / 2 + 20 = 120.
    float height = inner / aspect + frame.Vertical();
    if (maxHeight > 0) height = std::min(height, maxHeight);
    return SetLaidSize(Obj(), {0, height}, false, true);
}

HV_COMPONENT(AspectRatioFitter);

} // namespace hv
