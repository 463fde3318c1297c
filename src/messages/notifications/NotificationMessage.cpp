/*
 * Turns a notification text into a message that the manager can deliver. Parse reads the "notif"
 * node, looks its key up in the configuration and, depending on the type, attaches either a pop-up
 * asset or a bus key with a payload. A message that could not be delivered, for want of an entry
 * or an asset, comes back as null. The configuration is loaded on first need and shared by all
 * lookups until ResetConfig.
 */
#include "messages/notifications/NotificationMessage.h"

#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "messages/TemplateField.h"

namespace hv {
namespace {

constexpr const char* kConfigName = "NotificationConfig";

std::shared_ptr<const NotificationConfig>& CachedConfig() {
    static std::shared_ptr<const NotificationConfig> config;
    return config;
}

void Log(const std::string& line) { GorvikUtils::Log(line, ZENTLogType::Notification); }

// Without an engine the time is 0, so a text can be parsed before one exists.
double Now() { return Engine::Exists() ? Engine::Get().GetClock().RealSinceStart() : 0.0; }

/// The payload record built by class name from the data node, or nothing when the class is unknown.
Value MakePayload(const NotificationItem& item, const Json& data) {
    Args arguments;
    std::string keyName = hv::ToString(item.broadCastKey);
    // The flag decides whether the bus key is passed, and for NotificationCountData a key is what
    // makes the record cache itself. With the flag on and type PROGRESS the list is (key, type,
    // data), with None (key, data); with it off, only (data).
    if (!item.IsEnabledUserPropertyCache)
        arguments = Args{Value(data)};
    else if (item.notificationCountType == NotificationCountType::None)
        arguments = Args{Value(keyName), Value(data)};
    else
        arguments = Args{Value(keyName), Value(item.notificationCountType), Value(data)};
    auto record = GorvikUtils::CreateInstance(item.classNameForData, arguments);
    if (!record) {
        // Delivered all the same: listeners take an empty payload.
        Log("Unable to make the payload record " + item.classNameForData + " of " + item._Category);
        return {};
    }
    return Value(record);
}

} // namespace

std::shared_ptr<const NotificationConfig> NotificationMessage::NotificationAssetConfig() {
    auto& cached = CachedConfig();
    // A failed load leaves the cache empty, so the next lookup tries again instead of keeping the
    // failure.
    if (!cached) {
        if (auto config = DependencyOr(&ApplicationDependencies::_NotificationConfig, kConfigName))
            cached = config->LoadConfig<NotificationConfig>();
    }
    if (!cached) Log("Unable to load Notification Config");
    return cached;
}

void NotificationMessage::ResetConfig() { CachedConfig().reset(); }

// The pointer leads into the shared configuration and is good only while that stays cached: do not
// keep it beyond ResetConfig. If two entries have the same category, the first wins.
const NotificationItem* NotificationMessage::GetNotificationItem(const std::string& key) {
    auto config = NotificationAssetConfig();
    if (!config || config->_Types.empty()) return nullptr;
    for (const auto& item : config->_Types)
        if (item._Category == key) return &item;
    Log("Unable to find Notification Item");
    return nullptr;
}

// The entry is handed out apart from the asset, since Parse must tell an unknown key from a known
// one without a matching view. An entry with an empty asset reference is passed over, and a later
// one of the same view type may match.
std::string NotificationMessage::GetAsset(const std::string& key, const std::string& viewType,
                                          const NotificationItem*& item) {
    item = GetNotificationItem(key);
    if (!item) return {};
    for (const auto& type : item->_Type)
        if (type._TypeID == viewType && !type._PrefabRef.empty()) return type._PrefabRef;
    return {};
}

std::shared_ptr<NotificationMessage> NotificationMessage::Parse(const std::string& text) {
    if (text.empty()) return nullptr;
    const Json root = Json::Parse(text);
    const Json notif = root["notif"];
    if (!notif.IsObject() || !notif.HasMembers()) return nullptr;

    auto message = std::make_shared<NotificationMessage>();
    message->key = notif["key"].Text();
    message->vtyp = notif["vtyp"].Text();
    const Json data = notif["data"];
    bool payloadBuilt = false;
    // A missing "typ" leaves the type the message was created with, which then takes the pop-up
    // branch unless it is Implicit.
    if (notif["typ"].IsPresent()) message->notifType = static_cast<NotificationType>(notif["typ"].Int());

    if (message->notifType == NotificationType::Implicit) {
        const NotificationItem* item = GetNotificationItem(message->key);
        if (!item) return nullptr;
        message->broadCastKey = item->broadCastKey;
        if (!item->classNameForData.empty()) {
            message->data = MakePayload(*item, data);
            // Set even if the record could not be made: listeners then get an empty payload, not
            // raw Json where they expect a record.
            payloadBuilt = true;
        }
    } else {
        const NotificationItem* item = nullptr;
        message->popupAsset = GetAsset(message->key, message->vtyp, item);
        // The entry can turn a pop-up or toast into a bus message. This is tested before the
        // missing asset, because such an entry needs none. Its payload is the data node as it
        // came.
        if (item && item->_IsConvertNotifTypeToImplicit) {
            message->notifType = NotificationType::Implicit;
            message->broadCastKey = item->broadCastKey;
            message->popupAsset.clear();
        } else if (message->popupAsset.empty()) {
            Log("Unable to find asset for the notification : " + message->key + " and view type : " + message->vtyp);
            return nullptr;
        }
    }
    if (!payloadBuilt && data.IsPresent()) message->data = Value(data);

    message->code = notif["code"].Text();
    message->priority = notif["priority"].IsPresent() ? static_cast<int>(notif["priority"].Int()) : 1;
    message->ReceivedTime = Now();
    message->AppMode = notif["appMode"].Text();
    message->snd = notif["snd"].Text();
    message->count = notif["cnt"].IsPresent() ? static_cast<int>(notif["cnt"].Int()) : 0;
    message->id = notif["id"].Text();
    // Without "auth" a message counts as needing a session, so while there is none it is queued
    // and not shown.
    message->isAuthRequired = notif["auth"].IsPresent() ? notif["auth"].Bool() : true;
    if (notif.Has("detail")) message->detail = NotificationDetail::Parse(notif["detail"]);
    message->uuid = root["uuid"].Text();
    return message;
}

// Tells only whether detail and data are set, which keeps their contents out of the line.
std::string NotificationMessage::ToString() const {
    return "[Notification: Code=" + code + ", Key=" + key + ", Detail=" + (detail ? "set" : "null") +
           ", Data=" + (data.IsNull() ? "null" : "set") + ", NotifSource=" + hv::ToString(notifSource) + ", ID=" + id +
           ", Sound=" + snd + ", NotifiType=" + hv::ToString(notifType) + ", Count=" + std::to_string(count) + "]";
}

} // namespace hv
