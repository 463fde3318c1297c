#include "engine/widgets/HorizontalLayout.h"

namespace hv {
HV_COMPONENT(HorizontalLayout);
} // namespace hv
