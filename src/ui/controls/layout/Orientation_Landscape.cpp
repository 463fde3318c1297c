#include "ui/controls/layout/Orientation_Landscape.h"
#include "app/startup/StartupNeighbours.h"
#include "ui/controls/layout/ScreenOrientationSensor.h"

namespace hv {

HV_COMPONENT(Orientation_Landscape);

void Orientation_Landscape::OnFirstFrame() {
    DeviceOrientation now = ScreenOrientationSensor::GetDeviceOrientation();
    bool upright = now == DeviceOrientation::Portrait || now == DeviceOrientation::PortraitUpsideDown;
    if (!upright) return; // already held this way: a window keeps the size the player gave it
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
}

} // namespace hv
