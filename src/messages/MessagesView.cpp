/*
 * Registers the turn-on, turn-off and closing hooks by name for calls through the registry.
 */
#include "messages/MessagesView.h"

namespace hv {

void MessagesView::Describe(Class<MessagesView>& c) {
    c.Method("PopupTurnedOn", &MessagesView::PopupTurnedOn);
    c.Method("PopupTurnedOff", &MessagesView::PopupTurnedOff);
    c.Method("DeInit", &MessagesView::DeInit);
}

} // namespace hv
