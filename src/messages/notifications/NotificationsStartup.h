#pragma once
// Puts the notification manager behind the hooks the real-time client calls it through. The client calls Start
// once, when it opens.
namespace hv {

class NotificationsStartup {
public:
    static void Start();
};

} // namespace hv
