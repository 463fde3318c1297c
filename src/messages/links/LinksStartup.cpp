#include "messages/links/LinksStartup.h"

#include "engine/platform/Bridge.h"
#include "media/device/DeepLinkHandlerPlugin.h"
#include "messages/MessagesNeighbours.h"
#include "messages/links/DeepLink.h"
#include "messages/links/PushNotificaitonReq.h"
#include "messages/links/PushNotification.h"

namespace hv {

void LinksStartup::Start(IPluginBridge* bridge) {
    DeepLink::Instance();
    PushNotification::Instance();
    MessagesNeighbours::Get().inAppNotificationUrl = [](const std::string& data) {
        DeepLink::Instance()->DeepLinkEventHandlerSync(data);
    };
    PushNotification::uploadToken = [](const std::string& token) {
        PushNotificaitonReq::CreateUpdatePNTokenRequest(token, {})->SendReq();
    };
    if (!bridge) return;
    DeepLinkHandlerPlugin::ConfigDeepLink(DeepLink::kObjectName, DeepLink::kHandlerMethod);
    bridge->Call("Push", "Configure",
                 Json::MakeObject()
                     .SetText("objectName", PushNotification::kObjectName)
                     .SetText("method", PushNotification::kHandlerMethod)
                     .SetText("tokenMethod", PushNotification::kTokenMethod));
    bridge->Call("Push", "Register", Json::MakeObject());
}

} // namespace hv
