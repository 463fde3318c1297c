/*
 * Asks the player to choose between the classic and the tournament form of a game and passes the
 * choice to the loader that opened the pop-up. ShowGameSelectPopup finds the template, creates it
 * under the current scene manager and ties it to the loader and the picture address. Each click
 * then informs the loader or the navigator before it closes the pop-up. The configuration and the
 * latest instance are shared statics.
 */
#include "slots/popups/PellowGameSelectPopup.h"

#include "app/config/ApplicationConfig.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "media/images/LazyLoader.h"
#include "slots/loaders/PellowGameLoader.h"

namespace hv {

Ref<PellowGameSelectPopup> PellowGameSelectPopup::mInstance;

void PellowGameSelectPopup::Describe(Class<PellowGameSelectPopup>& c) {
    c.Extends<ZentSceneManager::PopupManager>();
    c.Field("ClassicImage", &PellowGameSelectPopup::ClassicImage);
    c.Field("TournamentImage", &PellowGameSelectPopup::TournamentImage);
    c.Method("OnClickClassicGame", &PellowGameSelectPopup::OnClickClassicGame);
    c.Method("OnClickTournamentGame", &PellowGameSelectPopup::OnClickTournamentGame);
    c.Method("OnClickBackListener", &PellowGameSelectPopup::OnClickBackListener);
}
HV_COMPONENT(PellowGameSelectPopup);

std::shared_ptr<const SlotPopupConfig> PellowGameSelectPopup::mConfig;

Ref<PellowGameSelectPopup> PellowGameSelectPopup::ShowGameSelectPopup(const std::shared_ptr<PellowGameLoader>& loader,
                                                                      const std::string& url) {
    // Loaded on first use and kept. A failed load leaves mConfig null, so the next call tries
    // again.
    if (!mConfig) {
        auto asset = DependencyOr(&ApplicationDependencies::_CommonAlerts, SlotPopupConfig::kAssetName);
        mConfig = asset ? asset->LoadConfig<SlotPopupConfig>() : nullptr;
    }
    if (!mConfig) {
        GorvikUtils::Log("Unable to load SlotPopupConfig", ZENTLogType::Critical);
        return {};
    }
    // Over everything of the scene that asked, its pop-up canvas included.
    auto manager = ViewController::IsActive() ? ViewController::pInstance()->ZentSceneManager() : nullptr;
    // Tested before anything is created, so this return leaves no object behind.
    if (mConfig->_GameTypePopup.empty() || !manager) return {};
    Ref<Object> shown = Engine::Get().GetAssets().Instantiate(mConfig->_GameTypePopup.name, manager->Owner());
    auto popup = shown ? shown->Get<PellowGameSelectPopup>() : Ref<PellowGameSelectPopup>();
    if (!popup) {
        // The template was created but lacks this component, so the object must be destroyed or it
        // would stay on screen with no handler.
        if (shown) ::hv::Destroy(shown);
        return {};
    }
    mInstance = popup;
    // Held weakly: the pop-up does not keep the loader alive, and the click methods must lock it
    // before use.
    popup->mLoader = loader;
    // Both choices get the same picture; an empty address keeps the template's own images.
    if (!url.empty())
        for (auto& image : {popup->ClassicImage, popup->TournamentImage})
            if (image) image->SetAsset({}, Args{Value(url)});
    return popup;
}

void PellowGameSelectPopup::OnClickClassicGame() {
    // When the loader is already gone, the click only closes the pop-up.
    if (auto loader = mLoader.lock()) loader->GetClassicGame();
    ClosePopup();
}

void PellowGameSelectPopup::OnClickTournamentGame() {
    if (auto loader = mLoader.lock()) loader->GetTournamentGame();
    ClosePopup();
}

void PellowGameSelectPopup::OnClickBackListener() {
    // Giving up the choice ends the view request: the player stays where the app's default view is.
    mLoader.reset();
    if (ViewController::IsActive())
        ViewController::pInstance()->LoadViewErrorHandler(LoadViewError::Redirection,
                                                          ApplicationConfig::Instance().DEFAULT_VIEW());
    ClosePopup();
}

void PellowGameSelectPopup::OnDestroyed() {
    // Cleared only when it still points here: if a second pop-up has taken over mInstance, the
    // late destruction of the first must not wipe it.
    if (mInstance.Get() == this) mInstance = {};
    PopupManager::OnDestroyed();
}

} // namespace hv
