#pragma once
// The controller of a web slot game's screen. The page plays the game; the controller frames it: it fills the
// header with the game's balance and the player, and hands the game to the side panel and the mode buttons. It
// keeps no state of its own: every load (and every reload or mode switch) fills the screen again.
#include "slots/machine/AbstractGameController.h"

namespace hv {

class SlotGameActionsHandler;
class SlotLeaderBoard;
class SlotSoloHandler;
class SlotTournamentHandler;

class SlotGameWebController final : public AbstractGameController {
public:
    static void Describe(Class<SlotGameWebController>& c);

    /// The header bar (a component that is an AbstractGameHeaderHandler); may be absent.
    Ref<Component> _GameHeaderHandler;
    Ref<SlotLeaderBoard> mSlotLeaderBoard;
    Ref<SlotGameActionsHandler> slotGameActionsHandler;
    Ref<SlotTournamentHandler> _SlotTournamentHandler;
    Ref<SlotSoloHandler> _SlotSoloHandler;

    void LoadGame(Value sceneData) override;
    void GameEvents(Value) override {}
    void PauseGame() override {}
    void ResumeGame() override {}
    void DeInit() override {}
    /// The screen's way back to the lobby: through the tournament panel, which asks first during a tournament.
    void OnClickLobby();
};

} // namespace hv
