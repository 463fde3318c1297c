/*
 * Clamps progress to 0..1 and shapes it with one polynomial per curve.
 */
#include "engine/widgets/Ease.h"
#include <algorithm>

namespace hv {

namespace {
constexpr float kBack = 1.70158f;
}

float Evaluate(Ease curve, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::EaseIn:
        return t * t * t;
    case Ease::EaseOut: {
        float u = 1 - t;
        return 1 - u * u * u;
    }
    case Ease::EaseInOut:
        return t < 0.5f ? 4 * t * t * t : 1 - (2 - 2 * t) * (2 - 2 * t) * (2 - 2 * t) / 2;
    case Ease::BackOut: {
        float u = t - 1;
        // At t = 0.5, u is -0.5 and the result is 1 - 0.338 + 0.425, about 1.088: already past the
        // end value.
        return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::Hermite:
        return t * t * (3 - 2 * t);
    }
    return t;
}

} // namespace hv
