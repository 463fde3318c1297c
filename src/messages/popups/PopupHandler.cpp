#include "messages/popups/PopupHandler.h"

#include "messages/MessagesNeighbours.h"

namespace hv {

HV_COMPONENT(PopupHandler);

void PopupHandler::Describe(Class<PopupHandler>& c) { c.Extends<MessagesPopup>(); }

void PopupHandler::Particles(bool on) {
    if (auto& particles = MessagesNeighbours::Get().setActiveParticles) particles(on);
}

void PopupHandler::OnEnabled() {
    MessagesPopup::OnEnabled();
    Particles(false);
}

void PopupHandler::OnDisabled() { Particles(true); }

void PopupHandler::OnDestroyed() {
    Particles(true);
    MessagesPopup::OnDestroyed();
}

} // namespace hv
