#include "messages/links/LinksStartup.h"

#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "media/device/DeepLinkHandlerPlugin.h"
#include "messages/MessagesNeighbours.h"
#include "messages/links/DeepLink.h"
#include "messages/links/PushNotification.h"

namespace hv {

void LinksStartup::Start(IPluginBridge* bridge) {
    DeepLink::Instance();
    auto push = PushNotification::Instance();
    MessagesNeighbours::Get().inAppNotificationUrl = [](const std::string& data) {
        DeepLink::Instance()->DeepLinkEventHandlerSync(data);
    };
    if (bridge) {
        DeepLinkHandlerPlugin::ConfigDeepLink(DeepLink::kObjectName, DeepLink::kHandlerMethod);
        bridge->Call("Push", "Configure",
                     Json::MakeObject()
                         .SetText("objectName", PushNotification::kObjectName)
                         .SetText("method", PushNotification::kHandlerMethod)
                         .SetText("tokenMethod", PushNotification::kTokenMethod));
    }
    // The bridge is looked up at each call: the one of this start may be gone by then.
    PushNotification::registerWithPlatform = [] {
        if (auto* platform = MediaPlatform::Bridge()) platform->Call("Push", "Register", Json::MakeObject());
    };
    // The push service is on from the first start; being on, it registers for remote notifications.
    PushNotification::IsServiceEnabled(true);
    if (PushNotification::IsServiceEnabled()) push->RegisterRemoteNotification();
}

} // namespace hv
