#include "devtools/launch/StartConfig.h"

namespace hv {
HV_COMPONENT(StartConfig);
}
