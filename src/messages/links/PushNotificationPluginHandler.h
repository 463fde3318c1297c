#pragma once
// What a push service offers the notification code, whatever the platform behind it: registering for remote
// notifications, and taking a notification in and reading its payload.
#include <string>

namespace hv {

/// A notification raised on the device itself, or one the push service delivered.
enum class NotificationCategory { Local = 0, Remote = 1 };

class PushNotificationPluginHandler {
public:
    virtual ~PushNotificationPluginHandler() = default;
    /// Asks the platform for remote notifications and the device's token; true once asked.
    virtual bool RegisterRemoteNotification() = 0;
    /// A notification as the platform hands it over; only local ones are read. False for none.
    virtual bool NotificationHandler(const std::string& notifications, NotificationCategory nt) = 0;
    /// Reads one payload; a non-empty title or body replaces the payload's own.
    virtual bool NotificationParser(const std::string& body, const std::string& title, const std::string& action,
                                    int badgh, const std::string& notifUserInfoDic) = 0;

protected:
    PushNotificationPluginHandler() = default;
    PushNotificationPluginHandler(const PushNotificationPluginHandler&) = default;
    PushNotificationPluginHandler& operator=(const PushNotificationPluginHandler&) = default;
};

} // namespace hv
