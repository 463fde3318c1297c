#include "messages/links/PushNotification.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/ProcessStatics.h"
#include "base/Address.h"
#include "engine/Engine.h"
#include "messages/links/PushNotificationContent.h"
#include "messages/notifications/NotificationManager.h"
#include "messages/notifications/NotificationNeighbours.h"
#include "net/NetNeighbours.h"

namespace hv {

HV_COMPONENT(PushNotification);

namespace {

Ref<PushNotification>& ThePush() {
    static Ref<PushNotification> push;
    return push;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { ThePush().Reset(); });

void Log(const std::string& line) { GorvikUtils::Log(line, ZENTLogType::Notification); }

} // namespace

void PushNotification::Describe(Class<PushNotification>& c) {
    c.Method("GcmResponeHandler", &PushNotification::GcmResponeHandler);
    c.Method("OnPushToken", &PushNotification::OnPushToken);
}

Ref<PushNotification> PushNotification::Instance() {
    auto& push = ThePush();
    if (push) return push;
    auto object = Engine::Get().GetWorld().Create(kObjectName);
    object->MakePersistent();
    // Made by class name, so that the platform's messages find its methods by name.
    push = Ref<PushNotification>(dynamic_cast<PushNotification*>(object->AddByName("PushNotification").Get()));
    return push;
}

void PushNotification::OnFirstFrame() {
    BroadcastManager::AddListener(BroadcastKeys::NetworkStatus, Ref<Component>(this));
}

void PushNotification::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::NetworkStatus, Ref<Component>(this));
    if (ThePush().Get() == this) ThePush().Reset();
}

void PushNotification::GcmResponeHandler(const std::string& text) {
    Log("Push Notification Called");
    if (!Json::Parse(text).IsObject()) return;
    auto payload = PushNotificationContent::Parse(text, "", "");
    Log("Push Notifcation Content : " + payload.ToString());
    if (payload.code.empty()) return;
    if (payload.code == NotificationResponseCode::PushNotificationTokenUpdate) {
        SetToken(payload.pnToken);
        return;
    }
    if (payload.surl.empty()) return;
    auto address = Address::Parse(payload.surl);
    if (!address) return;
    const std::string link = GorvikUtils::AppendQueryString(*address, "RT", "APP").ToString();
    NotificationManager::Instance()->AddURLToQueue({link, NotificationOrigin::PUSHNOTIFICATION, payload.id});
}

void PushNotification::OnPushToken(const std::string& text) { SetToken(Json::Parse(text)["token"].Text()); }

void PushNotification::SetToken(const std::string& value) {
    const bool blank = value.find_first_not_of(" \t") == std::string::npos;
    token = blank ? std::string() : value;
    NetNeighbours::Get().pushToken = token; // the common body of authenticated requests carries it too
    Log(token.empty() ? "Token cleared" : "Token received");
    if (!token.empty() && NotificationNeighbours::Get().SessionActive() && uploadToken) uploadToken(token);
}

void PushNotification::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    if (key != BroadcastKeys::NetworkStatus || !datas) return;
    // The upload needs a session: sent without one, its answer would end the sign-in under way.
    if (datas->At<int>(0) == NotificationManager::kNetworkReady && uploadToken &&
        NotificationNeighbours::Get().SessionActive())
        uploadToken(token);
}

} // namespace hv
