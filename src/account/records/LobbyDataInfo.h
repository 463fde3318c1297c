#pragma once
// The lobby part ("ld") of the older social sign-in answer: kept for the real-time layer, and the source of the
// content paths under their short keys ("dn", "fl", "av", ...), which the real-time lobby data names in full.
#include <string>

namespace hv {

class LobbyDataInfo {
public:
    /// Reads the whole answer text; only effects, no record.
    static void SetLobbyResponse(const std::string& text);
};

} // namespace hv
