/*
 * Ties the scene's particles to the pop-up's life through a hook that may be unset, in which case
 * nothing is switched.
 */
#include "messages/popups/PopupHandler.h"

#include "messages/MessagesNeighbours.h"

namespace hv {

HV_COMPONENT(PopupHandler);

void PopupHandler::Describe(Class<PopupHandler>& c) { c.Extends<ZentSceneManager::PopupManager>(); }

void PopupHandler::Particles(bool on) {
    if (auto& particles = MessagesNeighbours::Get().setActiveParticles) particles(on);
}

void PopupHandler::OnEnabled() {
    PopupManager::OnEnabled();
    Particles(false);
}

void PopupHandler::OnDisabled() {
    PopupManager::OnDisabled();
    Particles(true);
}

void PopupHandler::OnDestroyed() {
    // Repeats the switch-on from OnDisabled, so the particles return on this path too.
    Particles(true);
    PopupManager::OnDestroyed();
}

} // namespace hv
