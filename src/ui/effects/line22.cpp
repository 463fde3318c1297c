#include "ui/effects/line22.h"

namespace hv {

HV_COMPONENT(line22);

} // namespace hv
