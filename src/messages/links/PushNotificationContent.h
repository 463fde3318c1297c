#pragma once
// The payload of a push notification: its id, its code ("800" a new device token, "801" local, "802" remote),
// the new token, the texts, the short address of its notification message and extra content.
#include "base/Json.h"
#include <string>

namespace hv {

struct NotificationResponseCode {
    static constexpr const char* PushNotificationTokenUpdate = "800";
    static constexpr const char* LocalNotification = "801";
    static constexpr const char* RemoteNotification = "802";
};

struct PushNotificationContent {
    std::string id, code, pnToken, msg, title, surl, iconImg;
    Json content;

    /// From the payload's JSON text; a non-empty title or message argument replaces the payload's.
    static PushNotificationContent Parse(const std::string& extra, const std::string& title,
                                         const std::string& message);
    /// For the log: the texts and whether a short address came; never the token.
    std::string ToString() const;
};

} // namespace hv
