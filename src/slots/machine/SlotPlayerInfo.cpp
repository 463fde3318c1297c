#include "slots/machine/SlotPlayerInfo.h"

#include "app/core/UserProperty.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv {

bool SlotPlayerInfo::HasLevel() { return UserProperty::UserLevel != nullptr; }

std::string SlotPlayerInfo::TierName() { return UserProperty::UserLevel ? UserProperty::UserLevel->LoyaltyTier : ""; }

std::string SlotPlayerInfo::Name() { return UserProperty::UserDisplayName.value_or(""); }

} // namespace hv
