#pragma once
// The loyalty card's part of a player's profile answer, which the profile service asks for when the client wants
// the card ("trellis": "True").
#include "backend/Account.h"
#include "base/Json.h"

namespace hv::loyaltycards {

/// Adds the card sign-in page's address and the card with its rows to the profile block.
void AddToProfile(Account& account, Json profile);

} // namespace hv::loyaltycards
