#pragma once
// One server notification, parsed from its JSON text:
//
//   {"uuid": "...", "notif": {"key": "LEVEL_UP", "vtyp": "T1", "typ": 0, "data": {...}, "priority": 1,
//                             "appMode": "SLOTS", "snd": "...", "cnt": 0, "id": "...", "auth": true,
//                             "detail": {"title": [...], "url": "...", "cont": [...]}}}
//
// The configuration decides, by key, which template shows it (by view type), the bus key it goes under when
// implicit, and which payload record is built from "data". A text that lacks "notif", names a key the configuration
// lacks (implicit), or has no template (explicit, auto) parses to nothing, with a log line; the message is dropped.
#include "app/core/BroadcastKeys.h"
#include "base/Value.h"
#include "messages/notifications/NotificationConfig.h"
#include "messages/notifications/NotificationContent.h"
#include "messages/notifications/NotificationTypes.h"
#include <memory>
#include <string>

namespace hv {

class NotificationMessage : public Record {
public:
    std::string code;
    std::string AppMode;
    std::string key;
    std::shared_ptr<NotificationDetail> detail;
    NotificationOrigin notifSource = NotificationOrigin::NONE;
    std::string id;
    std::string snd;
    NotificationType notifType = NotificationType::None;
    int count = 0;
    BroadcastKeys broadCastKey = BroadcastKeys::None;
    std::string uuid;
    std::string vtyp;
    std::string popupAsset; // template of explicit and auto notifications
    bool isAuthRequired = true;
    int priority = 1;
    /// The payload: a record built by class name, the "data" node itself (a Json), or nothing.
    Value data;
    /// The engine's real time at parsing, in seconds; pop-ups pass it on so that listeners can drop older data.
    double ReceivedTime = 0;

    static std::shared_ptr<NotificationMessage> Parse(const std::string& text);
    static const NotificationItem* GetNotificationItem(const std::string& key);
    /// The template for the key and view type, or empty; `item` is the key's item, or null.
    static std::string GetAsset(const std::string& key, const std::string& viewType, const NotificationItem*& item);
    /// The configuration of the current app mode, or null (logged).
    static std::shared_ptr<const NotificationConfig> NotificationAssetConfig();
    /// Drops the cached configuration (tests, and an app-mode change).
    static void ResetConfig();

    std::string ToString() const;
};

} // namespace hv
