/*
 * Creates both receivers before their names go to the plugins, so that a delivery finds its
 * object. The in-app link hook is set even without a bridge, while plugin setup and push
 * registration need one.
 */
#include "messages/links/LinksStartup.h"

#include "engine/platform/Bridge.h"
#include "media/device/DeepLinkHandlerPlugin.h"
#include "messages/MessagesNeighbours.h"
#include "messages/links/DeepLink.h"
#include "messages/links/PushNotification.h"

namespace hv {

void LinksStartup::Start(IPluginBridge* bridge) {
    DeepLink::Instance();
    auto push = PushNotification::Instance();
    // The hook looks the instance up at each call instead of keeping a handle to it.
    MessagesNeighbours::Get().inAppNotificationUrl = [](const std::string& data) {
        DeepLink::Instance()->DeepLinkEventHandlerSync(data);
    };
    if (!bridge) return;
    DeepLinkHandlerPlugin::ConfigDeepLink(DeepLink::kObjectName, DeepLink::kHandlerMethod);
    bridge->Call(PushNotification::kPushPlugin, "Configure",
                 Json::MakeObject()
                     .SetText("objectName", PushNotification::kObjectName)
                     .SetText("method", PushNotification::kHandlerMethod)
                     .SetText("tokenMethod", PushNotification::kTokenMethod));
    // A start that opens on the landing page passes no splash, which registers too: every start registers.
    push->RegisterRemoteNotification();
}

} // namespace hv
