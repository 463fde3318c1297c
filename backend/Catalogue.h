#pragma once
// The lobby's list of games, as the other services need it.
#include <string>

namespace hv::catalogue {
/// Who makes a game: the house's native reel machines, the house's web games, and a partner studio's web games
/// (played in the same page, after the partner's entry instructions).
inline constexpr const char* kNativeProvider = "HVN";
inline constexpr const char* kWebProvider = "HVW";
inline constexpr const char* kPartnerProvider = "HVP";
/// The name a game is listed under, or an empty text for a game the lobby does not list.
std::string GameName(const std::string& gameId);
} // namespace hv::catalogue
