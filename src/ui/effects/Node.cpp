#include "ui/effects/Node.h"

namespace hv {

HV_COMPONENT(Node);

} // namespace hv
