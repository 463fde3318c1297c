#include "ui/controls/layout/Orientation_Portrait.h"
#include "app/startup/StartupNeighbours.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"

namespace hv {

HV_COMPONENT(Orientation_Portrait);

void Orientation_Portrait::OnFirstFrame() {
    DeviceOrientation now = ScreenOrientationSensor::GetDeviceOrientation();
    bool upright = now == DeviceOrientation::Portrait || now == DeviceOrientation::PortraitUpsideDown;
    if (upright) return; // already held this way: a window keeps the size the player gave it
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
}

} // namespace hv
