/*
 * Reads the shared UserProperty state afresh on each call and keeps no copy, so a header already
 * drawn must ask again after a change.
 */
#include "slots/machine/SlotPlayerInfo.h"

#include "app/core/UserProperty.h"
#include "slots/lobby/SlotLobbyResponse.h"

namespace hv {

bool SlotPlayerInfo::HasLevel() { return UserProperty::UserLevel != nullptr; }

// UserLevel may be null, so it is tested before each read.
std::string SlotPlayerInfo::TierName() { return UserProperty::UserLevel ? UserProperty::UserLevel->LoyaltyTier : ""; }

std::string SlotPlayerInfo::Name() { return UserProperty::UserDisplayName.value_or(""); }

std::string SlotPlayerInfo::TierImage() { return UserProperty::UserLevel ? UserProperty::UserLevel->LoyaltyImg : ""; }

std::string SlotPlayerInfo::TierBarImage() {
    return UserProperty::UserLevel ? UserProperty::UserLevel->LoyaltyBarImg() : "";
}

std::string SlotPlayerInfo::Avatar() { return UserProperty::AvatharUrl(); }

} // namespace hv
