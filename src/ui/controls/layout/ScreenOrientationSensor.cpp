/*
 * Keeps one process-wide list of callbacks and on each frame hands them the orientation worked out
 * from the screen's pixel size. Reading the orientation is static, so it needs no sensor instance.
 */
#include "ui/controls/layout/ScreenOrientationSensor.h"
#include "app/core/ProcessStatics.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include <vector>

namespace hv {

namespace {
std::vector<ScreenOrientationSensor::DeviceOrientationCallback>& Callbacks() {
    static std::vector<ScreenOrientationSensor::DeviceOrientationCallback> list;
    return list;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { Callbacks().clear(); });
} // namespace

HV_COMPONENT(ScreenOrientationSensor);

void ScreenOrientationSensor::SetDeviceOrientationCallback(DeviceOrientationCallback callback) {
    Callbacks().push_back(std::move(callback));
}

void ScreenOrientationSensor::DeRegisterCallback(const DeviceOrientationCallback& callback) {
    auto& list = Callbacks();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == callback) {
            // A reverse iterator's base() lies one past its element, hence the next(): for a match
            // at index 2 of 3 this erases begin + 2.
            list.erase(std::next(it).base());
            return;
        }
}

size_t ScreenOrientationSensor::CallbackCount() { return Callbacks().size(); }

DeviceOrientation ScreenOrientationSensor::GetDeviceOrientation() {
    if (!Engine::Exists()) return DeviceOrientation::Unknown;
    Vec2i screen = Engine::Get().GetUi().ScreenPixels();
    // A square screen, such as 800 by 800, counts as landscape.
    return screen.y > screen.x ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

void ScreenOrientationSensor::OnFrame() {
    if (Callbacks().empty()) return;
    DeviceOrientation now = GetDeviceOrientation();
    auto round = Callbacks(); // callbacks remove themselves from inside their call
    // A callback removed by an earlier one in this round is still called, because the copy holds
    // it.
    for (auto& callback : round)
        callback(now);
}

void ScreenOrientationSensor::OnDestroyed() { Callbacks().clear(); }

} // namespace hv
