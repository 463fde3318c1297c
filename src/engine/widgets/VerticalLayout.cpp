#include "engine/widgets/VerticalLayout.h"

namespace hv {
HV_COMPONENT(VerticalLayout);
} // namespace hv
