#pragma once
/// How the older list layouts (Grid, Table) order their children before placing them.
#include "base/EnumNames.h"
#include "engine/Object.h"
#include <vector>

namespace hv {

enum class Sorting : uint8_t { None, Alphabetic };
HV_ENUM_NAMES(Sorting, None, Alphabetic)

/// The children to place: active ones (all, without `hideInactive`), in sibling order or by name.
std::vector<Ref<Object>> ChildrenToPlace(const Object& parent, Sorting sorting, bool hideInactive);

} // namespace hv
