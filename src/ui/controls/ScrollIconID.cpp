#include "ui/controls/ScrollIconID.h"

namespace hv {

HV_COMPONENT(ScrollIconID);

} // namespace hv
