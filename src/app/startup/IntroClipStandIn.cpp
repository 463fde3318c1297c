#include "app/startup/IntroClipStandIn.h"

namespace hv {

HV_COMPONENT(IntroClipStandIn);

} // namespace hv
