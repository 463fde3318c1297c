#include "messages/notifications/ToastPopupHandler.h"

#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(ToastPopupHandler);

void ToastPopupHandler::Describe(Class<ToastPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("lblLevel", &ToastPopupHandler::lblLevel);
    c.Field("displayName", &ToastPopupHandler::displayName);
}

void ToastPopupHandler::FillContent(const Args&) {
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (data && data->IsObject()) {
        if ((*data)["lvl"].IsPresent()) SetText(lblLevel, (*data)["lvl"].Text());
        if (!(*data)["displayName"].Text().empty()) SetText(displayName, (*data)["displayName"].Text());
    }
    for (size_t i = 0; i < _BroadcastKeys.size(); ++i)
        if (_BroadcastKeys[i] == BroadcastKeys::OnlineStatus)
            SetBroadcastMessage(BroadcastKeys::OnlineStatus, Value(std::string("onlinestatus")));
    Start(DestroyToast());
}

Task ToastPopupHandler::DestroyToast() {
    co_await Seconds(AutoDestroyDuration);
    ClosePopup();
}

} // namespace hv
