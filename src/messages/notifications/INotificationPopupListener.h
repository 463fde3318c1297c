#pragma once
// How a notification pop-up or toast talks back to whoever opened it.
#include "messages/notifications/NotificationTypes.h"

namespace hv {

class INotificationPopupListener {
public:
    virtual ~INotificationPopupListener() = default;
    /// The explicit pop-up closes or leaves for another view: the navigator may go.
    virtual void ReleaseViewController() = 0;
    /// The pop-up or toast is gone (or, for some templates, filled): the next of its kind may show.
    virtual void PopupClosed(NotificationType type) = 0;
};

} // namespace hv
