#include "slots/machine/SlotPlayerInfo.h"

// The user state forward-declares the alert message with another class key than the REST client's.
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wmismatched-tags"
#include "app/core/UserProperty.h"
#pragma clang diagnostic pop
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv {

bool SlotPlayerInfo::HasLevel() { return UserProperty::UserLevel != nullptr; }

std::string SlotPlayerInfo::TierName() { return UserProperty::UserLevel ? UserProperty::UserLevel->LoyaltyTier : ""; }

std::string SlotPlayerInfo::Name() { return UserProperty::UserDisplayName.value_or(""); }

} // namespace hv
