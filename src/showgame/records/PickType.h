#pragma once
// The player's answer to a banker's offer. It travels by its name ("DEAL", "NODEAL"); NONE is never sent.
#include "base/EnumNames.h"

namespace hv {

enum class PickType { NONE = 0, DEAL = 1, NODEAL = 2 };
HV_ENUM_NAMES(PickType, NONE, DEAL, NODEAL)

} // namespace hv
