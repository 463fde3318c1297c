/*
 * Turns a link plugin's text into a DeepLinkData and passes its address on: DeepLinkEventHandler
 * broadcasts a sign-in or queues the link, while DeepLinkEventHandlerSync requests the
 * notification itself. Both store the marked address in url first, so Url() gives the last link
 * accepted; ignored links and sign-ins leave it unchanged. The instance sits in one static handle,
 * which a process reset or the object's own destruction empties.
 */
#include "messages/links/DeepLink.h"
#include "messages/ServerCall.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "app/core/ProcessStatics.h"
#include "base/Address.h"
#include "engine/Engine.h"
#include "messages/AlertDialog.h"
#include "messages/links/PushNotificationContent.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/notifications/NotificationRequest.h"

namespace hv {

HV_COMPONENT(DeepLink);

namespace {

Ref<DeepLink>& TheLink() {
    static Ref<DeepLink> link;
    return link;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { TheLink().Reset(); });

constexpr const char* kIgnoreMarker = "la=y";

void Log(const std::string& line) { GorvikUtils::Log(line, ZENTLogType::Notification); }

// The marker is matched as plain text at any position, so "la=yes" counts as well.
bool Ignored(const std::string& link) {
    return link.find_first_not_of(" \t\r\n") == std::string::npos || link.find(kIgnoreMarker) != std::string::npos;
}

} // namespace

void DeepLink::Describe(Class<DeepLink>& c) {
    c.Method("DeepLinkEventHandler", &DeepLink::DeepLinkEventHandler);
    c.Method("DeepLinkEventHandlerSync", &DeepLink::DeepLinkEventHandlerSync);
}

Ref<DeepLink> DeepLink::Instance() { return KeepPersistentByName(TheLink(), kObjectName, "DeepLink"); }

void DeepLink::OnDestroyed() {
    // Only the object held in the static handle may empty it; the end of another one must not drop
    // the current instance.
    if (TheLink().Get() == this) TheLink().Reset();
}

DeepLink::DeepLinkData::DeepLinkData(const std::string& text) {
    const Json root = Json::Parse(text);
    const Json content = root["content"];
    const Json link = content.IsObject() && content.Has("url") ? content["url"] : root["url"];
    if (link.IsPresent()) {
        URL = link.Text();
        Log("DeepLink content url received");
        if (auto query = GorvikUtils::ParseQueryString(URL)) QueryData = std::move(*query);
        auto inner = QueryData.find("data");
        // A "data" query value is itself a push payload: percent decoding comes first, then
        // Base64, then the JSON. Its short address replaces the outer one even when empty, and a
        // "surl" at the root, read below, wins over both.
        if (inner != QueryData.end() && !inner->second.empty()) {
            auto payload =
                PushNotificationContent::Parse(GorvikUtils::Base64Decode(PercentDecode(inner->second)), "", "");
            URL = payload.surl;
        }
    }
    if (root["surl"].IsPresent()) URL = root["surl"].Text();
    if (root["status_code"].IsPresent()) StatusCode = static_cast<int>(root["status_code"].Int());
    if (root["response_type"].IsPresent()) Type = static_cast<int>(root["response_type"].Int());
    if (root["error"].IsPresent()) ErrorInfo = root["error"].Text();
}

std::string DeepLink::WithAppMarker(const std::string& link) {
    auto address = Address::Parse(link);
    if (!address) return link;
    return GorvikUtils::AppendQueryString(*address, "RT", "APP").ToString();
}

void DeepLink::DeepLinkEventHandler(const std::string& data) {
    if (Ignored(data)) return;
    DeepLinkData link(data);
    Log("DeepLink : " + NotificationURL::ForLog(link.URL));
    // The sign-in test comes before the address test because it needs only the query values.
    auto auth = link.QueryData.find("idla");
    if (auth != link.QueryData.end() && auth->second == "auth") {
        BroadcastManager::BroadcastMessage(BroadcastKeys::Authentication, Args{Value(link.QueryData)});
        return;
    }
    // The address is tested again because it may have come out of the encoded payload, where the
    // first test could not see it.
    if (Ignored(link.URL)) return;
    url = WithAppMarker(link.URL);
    NotificationManager::Instance()->AddURLToQueue({url, NotificationOrigin::DEEPLINK, ""});
}

void DeepLink::DeepLinkEventHandlerSync(const std::string& data) {
    if (data.empty()) return;
    DeepLinkData link(data);
    Log("DeepLink sync : " + NotificationURL::ForLog(link.URL));
    // A link refused here changes neither url nor the queue, and no request is made.
    if (Ignored(link.URL) || !NotificationURL::IsTrusted(link.URL)) return;
    url = WithAppMarker(link.URL);
    // The callback captures nothing, so it does not depend on this object when the answer arrives.
    // A failure without alert information shows no alert.
    auto answer = [](const HTTPResponse& r) {
        if (r.responseStatus == ResponseStatus::Success)
            NotificationManager::Instance()->NotifcationHandler(r.responseData, NotificationOrigin::Rts);
        else if (r.alertinfo)
            AlertDialog::CreateServerAlert(r.alertinfo);
    };
    auto request = NotificationRequest::LoadShortURL(url, ServerCall::Busy(HTTPResponseDelegate::Function(answer)));
    request->SendReq();
}

} // namespace hv
