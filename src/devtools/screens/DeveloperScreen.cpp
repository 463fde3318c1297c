/*
 * Shows what the client is set to and leads on from there in two ways: a plain scene load by name,
 * or RestartAtSplash, which Start and a chosen edition row share. The labels and the row marks are
 * filled once when their component starts and are not refreshed, so a changed setting shows when
 * the scene is loaded again.
 */
#include "devtools/screens/DeveloperScreen.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/config/Edition.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scenes.h"
#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(DeveloperScreen);
HV_COMPONENT(EditionChoice);
HV_COMPONENT(SceneLink);

void DeveloperScreen::Describe(Class<DeveloperScreen>& c) {
    c.Field("_EditionLabel", &DeveloperScreen::_EditionLabel);
    c.Field("_InstanceLabel", &DeveloperScreen::_InstanceLabel);
    c.Method("OnClickStart", &DeveloperScreen::OnClickStart);
    c.Method("OnClickChangeInstance", &DeveloperScreen::OnClickChangeInstance);
    c.Method("OnClickSettings", &DeveloperScreen::OnClickSettings);
}

void DeveloperScreen::OnCreated() {
    // The edition is given as a text key, the address as literal text. Either label may be left
    // unset in the scene.
    if (_EditionLabel) _EditionLabel->SetKey(Edition::Current().textKey);
    if (_InstanceLabel) _InstanceLabel->SetText(ApplicationProperty::AuthServerUrl());
}

void DeveloperScreen::OnClickChangeInstance() { Engine::Get().GetScenes().Load(Constants::CHANGE_INSTANCE_SCENE); }

void DeveloperScreen::OnClickSettings() { Engine::Get().GetScenes().Load(kSettingsScene); }

void DeveloperScreen::RestartAtSplash() {
    // The navigator opens the splash view that the configuration names, while the other path uses
    // the fixed scene name. The return keeps the splash from being loaded twice.
    if (ViewController::IsActive()) {
        ViewController::pInstance()->LoadView(ApplicationConfig::Instance().SplashScreen());
        return;
    }
    LoadSplashScene();
}

void DeveloperScreen::LoadSplashScene() { Engine::Get().GetScenes().Load(kSplashScene); }

void EditionChoice::Describe(Class<EditionChoice>& c) {
    c.Field("_Edition", &EditionChoice::_Edition);
    c.Field("_Current", &EditionChoice::_Current);
    c.Method("OnClickChoose", &EditionChoice::OnClickChoose);
}

void EditionChoice::OnFirstFrame() {
    // The mark needs the full edition name; a row whose `_Edition` differs from it in any way
    // stays unmarked.
    if (_Current) _Current->SetActive(Edition::Current().name == _Edition);
}

void EditionChoice::OnClickChoose() {
    // The edition has to be stored before the restart, since the start-up that follows works with
    // what is stored. A refused name leaves the screen open with only a log line.
    if (!Edition::Choose(_Edition)) {
        GorvikUtils::Log("no edition is named " + _Edition, ZENTLogType::Default);
        return;
    }
    DeveloperScreen::RestartAtSplash();
}

void SceneLink::Describe(Class<SceneLink>& c) {
    c.Field("_Scene", &SceneLink::_Scene);
    c.Method("OnClickOpen", &SceneLink::OnClickOpen);
}

void SceneLink::OnClickOpen() { Engine::Get().GetScenes().Load(_Scene); }

} // namespace hv
