#pragma once
// What a player's profile keeps beside the account: the avatar (one of the catalogue's or an uploaded picture),
// the message line, the likes and the slot-play totals. Kept in the account's free-form data under "profile".
#include "backend/Account.h"
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace hv::profiles {

/// The avatar every account starts with.
inline constexpr const char* kDefaultAvatar = "player";

/// Adds one spin to the player's totals.
void CountSpin(Account& account, int64_t totalBet, int64_t totalWin);
/// The address of the player's avatar picture.
std::string AvatarUrl(const Account& account, const std::string& baseUrl);

} // namespace hv::profiles
