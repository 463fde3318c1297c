/*
 * Hands the switch scene's manager to the navigator at creation and describes the one field it
 * adds to the base.
 */
#include "app/startup/AbstractSwitchGame.h"
#include "app/nav/ViewController.h"

namespace hv {

void AbstractSwitchGame::Describe(Class<AbstractSwitchGame>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("appInfoHandler", &AbstractSwitchGame::appInfoHandler);
}

void AbstractSwitchGame::OnCreated() { ViewController::pInstance()->ZentSceneManager(Ref<hv::ZentSceneManager>(this)); }

} // namespace hv
