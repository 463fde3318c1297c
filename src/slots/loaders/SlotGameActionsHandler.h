#pragma once
// The in-game buttons that open the current game again in tournament or in classic ("social") play. The game
// controllers name the game on every load.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class SlotGameActionsHandler final : public Component {
public:
    static void Describe(Class<SlotGameActionsHandler>& c);

    void SetGameInfo(const std::string& gameId, const std::string& provider);
    void OnClickTournament();
    void OnClickSocial();

    const std::string& GameId() const { return mGameId; }

private:
    std::string mGameId;
    std::string mProvider;
};

} // namespace hv
