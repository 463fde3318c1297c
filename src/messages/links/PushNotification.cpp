/*
 * Turns push payloads and device tokens into queued short addresses, viewed records and token
 * uploads. A payload passes from GcmResponeHandler through NotificationHandler to
 * NotificationParser; a token from OnPushToken or from a payload ends in the same Token setter.
 * That setter and the enabling switch both copy the readable token to NetNeighbours, so the copy
 * matches what Token() returns. Registration sets rnEnabled, without which a stored token stays
 * hidden from readers.
 */
#include "messages/links/PushNotification.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "base/Address.h"
#include "engine/Engine.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "media/analytics/DataCollectionNotifier.h"
#include "messages/links/PushNotificaitonReq.h"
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
    return KeepPersistentByName(ThePush(), kObjectName, "PushNotification");
}

void PushNotification::OnFirstFrame() {
    BroadcastManager::AddListener(BroadcastKeys::NetworkStatus, Ref<Component>(this));
}

void PushNotification::OnDestroyed() {
    BroadcastManager::RemoveListener(BroadcastKeys::NetworkStatus, Ref<Component>(this));
    if (ThePush().Get() == this) ThePush().Reset();
}

bool PushNotification::IsServiceEnabled() { return PlayerPrefs::GetFlag(kServiceEnabledKey, false); }

void PushNotification::IsServiceEnabled(bool enabled) { PlayerPrefs::SetFlag(kServiceEnabledKey, enabled); }

bool PushNotification::IsRemoteNotificationEnabled() const {
    Log(std::string("get IsRemoteNotificationEnabled = ") + (rnEnabled ? "True" : "False"));
    return rnEnabled;
}

void PushNotification::IsRemoteNotificationEnabled(bool enabled) {
    Log(std::string("set IsRemoteNotificationEnabled = ") + (enabled ? "True" : "False"));
    rnEnabled = enabled;
    // The switch changes what Token() returns, so the shared copy is refreshed here: switching off
    // empties the copy while the token field keeps its value.
    NetNeighbours::Get().pushToken = Token();
}

bool PushNotification::RegisterRemoteNotification() {
    // Switched on before the platform is asked, so that a token is readable as soon as it arrives.
    IsRemoteNotificationEnabled(true);
    // The platform answers with the device's token later, through OnPushToken.
    if (registerWithPlatform) {
        registerWithPlatform();
    } else if (auto* bridge = MediaPlatform::Bridge(); bridge && bridge->HasPlugin(kPushPlugin)) {
        bridge->Call(kPushPlugin, "Register", Json::MakeObject());
    }
    Log("Token requested");
    return true;
}

void PushNotification::GcmResponeHandler(const std::string& text) {
    Log("response received");
    // The payload is passed on as Local because NotificationHandler parses that category only.
    // Text that is not a JSON object stops here.
    if (Json::Parse(text).IsObject()) NotificationHandler(text, NotificationCategory::Local);
}

bool PushNotification::NotificationHandler(const std::string& notifications, NotificationCategory nt) {
    Log("Push Notification Called");
    if (notifications.empty()) return false;
    if (nt == NotificationCategory::Local) NotificationParser({}, {}, {}, 0, notifications);
    return true;
}

// The result is true on every path, so it tells the caller nothing about what became of the
// payload.
bool PushNotification::NotificationParser(const std::string& body, const std::string& title, const std::string& action,
                                          int badgh, const std::string& notifUserInfoDic) {
    Log("Push Notification Parser");
    auto payload = PushNotificationContent::Parse(notifUserInfoDic, title, body);
    Log("Push Notifcation Content : " + payload.ToString());
    // A payload without a code ends here, before its short address is looked at.
    if (payload.code.empty()) return true;
    // An update that lacks "pntoken" passes an empty string on, which clears the stored token.
    if (payload.code == NotificationResponseCode::PushNotificationTokenUpdate) {
        Token(payload.pnToken);
        return true;
    }
    if (payload.surl.empty()) {
        if (payload.id.empty()) return true;
        // Without a message to fetch, the notification is only noted as seen.
        Log("surl Not received - logging sts as viewed for tracking");
        Json viewed = Json::MakeObject();
        viewed.SetText("nid", payload.id).SetText("sts", "Viewed");
        DataCollectionNotifier::LogNotifications(viewed.Dump());
        return true;
    }
    auto address = Address::Parse(payload.surl);
    if (!address) return true;
    const std::string link = GorvikUtils::AppendQueryString(*address, "RT", "APP").ToString();
    // The payload's id travels with the link, so the queue entry can be matched to its
    // notification.
    NotificationManager::Instance()->AddURLToQueue({link, NotificationOrigin::PUSHNOTIFICATION, payload.id});
    return true;
}

void PushNotification::OnPushToken(const std::string& text) { Token(Json::Parse(text)["token"].Text()); }

void PushNotification::Token(const std::string& value) {
    // Spaces and tabs alone count as blank; any other value is stored as it came, without
    // trimming.
    const bool blank = value.find_first_not_of(" \t") == std::string::npos;
    token = blank ? std::string() : value;
    NetNeighbours::Get().pushToken = Token(); // the common body of authenticated requests carries it too
    Log(token.empty() ? "Token cleared" : "Token received");
    // The field is read here rather than Token(), so this upload does not depend on rnEnabled. The
    // value is not compared with the earlier one: the same token received twice in a session is
    // sent twice.
    if (!token.empty() && NotificationNeighbours::Get().SessionActive()) UpdatePNToken(token);
}

void PushNotification::UpdatePNToken(const std::string& pnToken) {
    // A hook that is set replaces the request entirely.
    if (uploadToken) return uploadToken(pnToken);
    PushNotificaitonReq::CreateUpdatePNTokenRequest(pnToken, {})->SendReq();
}

void PushNotification::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    // The first argument is read as the network state, so a broadcast without arguments is dropped
    // before that.
    if (key != BroadcastKeys::NetworkStatus || !datas) return;
    // The upload needs a session: sent without one, its answer would end the sign-in under way.
    if (datas->At<int>(0) == NotificationManager::kNetworkReady && NotificationNeighbours::Get().SessionActive())
        UpdatePNToken(Token());
}

} // namespace hv
