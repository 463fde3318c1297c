/*
 * Keeps a pop-up's place on the stack in step with its life: pushed when enabled, popped when
 * destroyed.
 */
#include "messages/MessagesPopup.h"

#include "messages/MessagesNeighbours.h"

namespace hv {

void MessagesPopup::Describe(Class<MessagesPopup>& c) {
    c.Method("OnClickBackListener", &MessagesPopup::OnClickBackListener);
}

void MessagesPopup::OnEnabled() {
    auto& neighbours = MessagesNeighbours::Get();
    if (!neighbours.AllowPopupInit()) {
        Close();
        return;
    }
    // Enabling the object again must not push it twice.
    if (mPushed || !neighbours.pushPopup) return;
    mPushed = true;
    neighbours.pushPopup(Owner());
}

void MessagesPopup::Close() {
    mClosing = true;
    Destroy(Owner());
}

void MessagesPopup::OnDestroyed() {
    mClosing = true;
    auto& neighbours = MessagesNeighbours::Get();
    // A pop-up that was refused was never pushed, so it must not pop anything.
    if (mPushed && neighbours.popPopup) neighbours.popPopup(Owner());
    mPushed = false;
}

} // namespace hv
