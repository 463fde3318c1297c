/*
 * Connects the button's click to a fresh InboxLoader and hides the badge from the loader's
 * callback.
 */
#include "messages/inbox/InboxManager.h"

#include "messages/badges/NotificationBubbleCountHandler.h"
#include "messages/inbox/InboxLoader.h"

namespace hv {

HV_COMPONENT(InboxManager);

void InboxManager::Describe(Class<InboxManager>& c) {
    c.Field("bubbleCountHandler", &InboxManager::bubbleCountHandler);
    c.Method("OnClickInbox", &InboxManager::OnClickInbox);
}

void InboxManager::OnClickInbox() {
    auto loader = std::make_shared<InboxLoader>();
    // Captures the badge rather than this, and tests it only when the callback runs.
    loader->Send([badge = bubbleCountHandler] {
        if (badge) badge->HideNotification();
    });
}

} // namespace hv
