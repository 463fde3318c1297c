#pragma once
// The manager of a game scene: hands the game-load answer to the scene's game controller, and a web game's address to
// the scene's web view (unless it shows that very page already). The back key returns to
// the view the player came from; the lobby music fades out when the scene is made and is silent while the game
// plays. When the last pop-up has closed the screen is turned back to landscape.
#include "app/nav/ZentSceneManager.h"

namespace hv {

class AbstractGameController;
class WebViewComponent;
struct SlotGameResponse;

class SlotGamePlayScene : public ZentSceneManager {
public:
    static void Describe(Class<SlotGamePlayScene>& c);

    Ref<AbstractGameController> mGameController;
    /// The web view of a web game's scene; absent in the reel machines.
    Ref<hv::WebViewComponent> WebViewComponent;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void StartState(const Value& data) override;
    void EndState() override;
    void TriggerBackAction() override;
    void OnCreated() override;

private:
    void ShowWebGame(const SlotGameResponse& game);

protected:
    bool AllowPopupInit() override { return true; }
    // A pop-up hides the web view (which would cover it) until the last one has closed.
    void OnPopupInit() override;
    void OnAllPopupClosed() override;
};

} // namespace hv
