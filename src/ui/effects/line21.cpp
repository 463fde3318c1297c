#include "ui/effects/line21.h"

namespace hv {

HV_COMPONENT(line21);

} // namespace hv
