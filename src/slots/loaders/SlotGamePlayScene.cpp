#include "slots/loaders/SlotGamePlayScene.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "media/sound/ZentSoundManager.h"
#include "messages/AlertDialog.h"
#include "net/AlertDialogInfo.h"
#include "slots/machine/AbstractGameController.h"
#include "slots/records/SlotGameResponse.h"

namespace hv {

namespace {
constexpr const char* kUnableToJoin = "ERROR_Rts_UNABLE_TO_JOIN_GAME";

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
}

void SlotGamePlayScene::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<ZentSceneManager>(this));
}

UpdateViewStatus SlotGamePlayScene::UpdateView(const ViewID* view, const Value& data) {
    if (!IsGameView(view) || data.IsNull()) return UpdateViewStatus::Failed;
    auto game = data.As<SlotGameResponse>();
    // A web game needs an address; the native machines draw the answer themselves.
    if (view->Equals(&ZENTGameState::WebCasino().WebCasino) && (!game || game->htmlUrl.empty())) {
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get(kUnableToJoin)));
    }
    if (mGameController) mGameController->LoadGame(data);
    return UpdateViewStatus::Complete;
}

void SlotGamePlayScene::StartState(const Value&) {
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
