#pragma once
// A short address whose answer is a notification message, from a deep link or a tapped push notification.
// Only addresses on the edition's own hosts are fetched (IsTrusted); the log shows them without query values
// (ForLog), since those may carry tokens or personal data.
#include "messages/notifications/NotificationTypes.h"
#include <string>

namespace hv {

struct NotificationURL {
    std::string Url;
    NotificationOrigin Source = NotificationOrigin::NONE;
    std::string NotificationId; // the push notification's id; empty for links

    /// Whether scheme, host and port are those of an address the edition's settings list.
    static bool IsTrusted(const std::string& url);
    /// The address with every query value (and any fragment) replaced by "...": keys stay, values go.
    static std::string ForLog(const std::string& url);
};

} // namespace hv
