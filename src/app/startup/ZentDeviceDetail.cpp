/*
 * Sorts a screen into an aspect class by its long side over its short side, so that portrait and
 * landscape give the same answer. The overload without arguments takes the window's pixel size and
 * leaves the sorting and logging to the other one.
 */
#include "app/startup/ZentDeviceDetail.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/platform/Window.h"
#include <algorithm>

namespace hv {

namespace {
using R = ZentDeviceDetail::Resolution;
struct Band {
    double above, below;
    R resolution;
};
// Tested in this order; a ratio in none of them is None.
constexpr Band kBands[] = {{1.3, 1.4, R::Four_isto_Three},
                           {1.4, 1.6, R::Three_isto_Two},
                           {1.7, 1.8, R::Sixteen_isto_Nine},
                           {2.0, 2.2, R::Nineteen_point_Five_isto_Nine}};
} // namespace

ZentDeviceDetail::Resolution ZentDeviceDetail::GetResolution(int width, int height) {
    int longSide = std::max(width, height);
    int shortSide = longSide == height ? width : height;
    R result = R::None;
    if (shortSide > 0) {
        // Computed in single precision, compared in double, as the layouts were tuned to.
        double ratio = static_cast<float>(longSide) / static_cast<float>(shortSide);
        // 1920 by 1080 gives 1.778 and so Sixteen_isto_Nine, while 1.65 lies in the gap between
        // two bands and stays None. 1400 by 1000 is 1.39999998 in single precision, just under
        // 1.4, and so counts as Four_isto_Three.
        for (const Band& band : kBands)
            if (ratio > band.above && ratio < band.below) {
                result = band.resolution;
                break;
            }
    }
    GorvikUtils::Log("GetResolution = " + ToString(result) + "|  valA = " + std::to_string(longSide) +
                     " | ValB = " + std::to_string(shortSide));
    return result;
}

ZentDeviceDetail::Resolution ZentDeviceDetail::GetResolution() {
    IWindow* window = Engine::Exists() ? Engine::Get().GetUi().Window() : nullptr;
    // Zero sides skip the division and give None, but the result is still logged.
    if (!window) return GetResolution(0, 0);
    Vec2i size = window->PixelSize();
    return GetResolution(size.x, size.y);
}

} // namespace hv
