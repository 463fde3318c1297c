#pragma once
// The inbox button: opens the inbox like the lobby's menu does, and hides its unread badge once the inbox is open.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class NotificationBubbleCountHandler;

class InboxManager final : public Component {
public:
    static void Describe(Class<InboxManager>& c);

    // Set in the template.
    Ref<NotificationBubbleCountHandler> bubbleCountHandler;

    void OnClickInbox();
};

} // namespace hv
