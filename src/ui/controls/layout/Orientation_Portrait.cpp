#include "ui/controls/layout/Orientation_Portrait.h"
#include "app/startup/StartupNeighbours.h"

namespace hv {

HV_COMPONENT(Orientation_Portrait);

void Orientation_Portrait::OnFirstFrame() {
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
}

} // namespace hv
