#pragma once
// The lobby's list of games, as the other services need it.
#include <string>

namespace hv::catalogue {
/// The name a game is listed under, or an empty text for a game the lobby does not list.
std::string GameName(const std::string& gameId);
} // namespace hv::catalogue
