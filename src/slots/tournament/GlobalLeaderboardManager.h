#pragma once
// A button's way to the global leaderboard.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class GlobalLeaderboardManager final : public Component {
public:
    static void Describe(Class<GlobalLeaderboardManager>& c);
    void GetGlobalLeaderBoard();
    void OnClickGlobalLeaderBoard() { GetGlobalLeaderBoard(); }
};

} // namespace hv
