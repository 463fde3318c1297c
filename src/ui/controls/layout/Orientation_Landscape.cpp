#include "ui/controls/layout/Orientation_Landscape.h"
#include "app/startup/StartupNeighbours.h"

namespace hv {

HV_COMPONENT(Orientation_Landscape);

void Orientation_Landscape::OnFirstFrame() {
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
}

} // namespace hv
