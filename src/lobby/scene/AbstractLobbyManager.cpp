/*
 * Makes each lobby manager the navigator's scene manager on creation, then hands over to the
 * subclass's own setup.
 */
#include "lobby/scene/AbstractLobbyManager.h"
#include "app/nav/ViewController.h"

namespace hv {

void AbstractLobbyManager::Describe(Class<AbstractLobbyManager>& c) { c.Extends<ZentSceneManager>(); }

void AbstractLobbyManager::OnCreated() {
    if (auto controller = ViewController::pInstance()) controller->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    // Init runs even when there is no navigator to register with.
    Init();
}

HV_COMPONENT(AbstractLobbyManager);
HV_COMPONENT(AbstractSlotLobbyGames);

} // namespace hv
