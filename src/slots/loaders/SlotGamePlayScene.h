#pragma once
// The manager of a game scene: hands the game-load answer to the scene's game controller. The back key returns to
// the view the player came from; the lobby music is silent while the game plays.
#include "app/nav/ZentSceneManager.h"

namespace hv {

class AbstractGameController;

class SlotGamePlayScene : public ZentSceneManager {
public:
    static void Describe(Class<SlotGamePlayScene>& c);

    Ref<AbstractGameController> mGameController;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void StartState(const Value& data) override;
    void EndState() override;
    void TriggerBackAction() override;
    void OnCreated() override;

protected:
    bool AllowPopupInit() override { return true; }
};

} // namespace hv
