/*
 * Connects the navigator to whatever plays the game in this scene. OnCreated makes the scene known
 * to the navigator, and UpdateView then receives the game-load answer, loads a web address into
 * the web view if there is one, and passes the answer on to the game controller. StartState and
 * EndState frame the visit by stopping and restarting the background sound, and the pop-up hooks
 * forward to the web view.
 */
#include "slots/loaders/SlotGamePlayScene.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "media/sound/SoundManager.h"
#include "media/sound/ZentSoundManager.h"
#include "media/web/WebViewComponent.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "slots/machine/AbstractGameController.h"
#include "slots/records/SlotGameResponse.h"

namespace hv {

namespace {
constexpr const char* kUnableToJoin = "ERROR_Rts_UNABLE_TO_JOIN_GAME";

// Compares with Equals and not by pointer; a null view is no game view.
bool IsGameView(const ViewID* view) {
    if (!view) return false;
    for (const ViewID* game : {static_cast<const ViewID*>(&ZENTGameState::SlotMachine().SlotScene),
                               &ZENTGameState::SlotMachine3x1().SlotScene3x1,
                               &ZENTGameState::SlotMachine3x3().SlotScene3x3, &ZENTGameState::WebCasino().WebCasino})
        if (game->Equals(view)) return true;
    return false;
}
} // namespace

void SlotGamePlayScene::Describe(Class<SlotGamePlayScene>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("mGameController", &SlotGamePlayScene::mGameController);
    c.Field("WebViewComponent", &SlotGamePlayScene::WebViewComponent);
}

void SlotGamePlayScene::OnCreated() {
    SoundManager::instance()->FadeOutAudio(AudioTypes::Music);
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<ZentSceneManager>(this));
}

UpdateViewStatus SlotGamePlayScene::UpdateView(const ViewID* view, const Value& data) {
    if (!IsGameView(view) || data.IsNull()) return UpdateViewStatus::Failed;
    // Data of another type gives null here. Such data is not refused: it skips the web branch and
    // still reaches the controller.
    auto game = data.As<SlotGameResponse>();
    // The address decides before the view does: an answer with one is treated as a web game
    // whichever game view was asked for.
    if (game && !game->htmlUrl.empty()) {
        ShowWebGame(*game);
    } else if (view->Equals(&ZENTGameState::WebCasino().WebCasino)) {
        // A web game needs an address; the native machines draw the answer themselves.
        LogWarning("Slots", "********** NO URL FOUND **********");
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get(kUnableToJoin)));
    }
    // Runs for web and native games alike, after the web view has been given its page.
    if (mGameController) mGameController->LoadGame(data);
    return UpdateViewStatus::Complete;
}

void SlotGamePlayScene::ShowWebGame(const SlotGameResponse& game) {
    // Address and configuration both have to match: the same address with a new configuration
    // loads again. In a scene without a web view this is false, so the user properties below are
    // still written.
    const bool shown = WebViewComponent && WebViewComponent->GamePath() == game.htmlUrl &&
                       WebViewComponent->GameConfig() == game.iosegqp;
    if (shown) return;
    if (WebViewComponent) WebViewComponent->LoadURL(game.htmlUrl, game.gameId, game.provider, game.iosegqp);
    // The web game last opened: kept when its page is (re)loaded, not when the same page is handed back.
    if (!game.provider.empty()) UserProperty::GameProvider = game.provider;
    if (!game.gameId.empty()) UserProperty::GameId = game.gameId;
    if (!game.htmlUrl.empty()) UserProperty::GameUrl = game.htmlUrl;
}

void SlotGamePlayScene::OnPopupInit() {
    if (WebViewComponent) WebViewComponent->OnPopupInit();
}

void SlotGamePlayScene::OnAllPopupClosed() {
    // A pop-up may have turned the screen (the store, a portrait page): the machines play in landscape.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::LandscapeLeft);
    // Told after the screen has been turned, not before.
    if (WebViewComponent) WebViewComponent->OnAllPopupClosed();
}

void SlotGamePlayScene::StartState(const Value&) {
    // The Exists test lets the scene run without a sound manager, here and in EndState.
    if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->StopBackgroundSound(true);
}

void SlotGamePlayScene::EndState() {
    if (ZentSoundManager::Exists()) ZentSoundManager::Instance()->PlayBackgroundSound();
}

void SlotGamePlayScene::TriggerBackAction() {
    if (ViewController::IsActive()) ViewController::pInstance()->LoadPreviousView();
}

HV_COMPONENT(SlotGamePlayScene);

} // namespace hv
