/*
 * Fills a toast from the level payload of its notification and then starts the countdown that
 * closes it. Texts and pictures the payload lacks are left alone, and the countdown starts even
 * when there is no payload at all.
 */
#include "messages/notifications/ToastPopupHandler.h"

#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "messages/notifications/RewardInfoData.h"

namespace hv {

HV_COMPONENT(ToastPopupHandler);

void ToastPopupHandler::Describe(Class<ToastPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("lblLevel", &ToastPopupHandler::lblLevel);
    c.Field("displayName", &ToastPopupHandler::displayName);
    c.Field("sprtUserAvatar", &ToastPopupHandler::sprtUserAvatar);
    c.Field("sprtUserAvatarOutline", &ToastPopupHandler::sprtUserAvatarOutline);
    c.Field("sprtVip", &ToastPopupHandler::sprtVip);
}

void ToastPopupHandler::OnFirstFrame() { PlayLaunchMusic(); }

void ToastPopupHandler::FillContent(const Args&) {
    // Only a payload held as a Json node is read; otherwise the labels and pictures stay as they
    // are.
    const Json* data = mNotification ? mNotification->data.Get<Json>() : nullptr;
    if (data && !data->IsNull()) {
        LevelupData level(*data);
        if (level.lvl) SetText(lblLevel, *level.lvl);
        auto load = [](const Ref<LazyLoader>& loader, const std::optional<std::string>& url) {
            if (loader && url) loader->SetAsset(Value(std::string()), Args{Value(*url)});
        };
        load(sprtUserAvatar, level.avUrl);
        load(sprtVip, level.lyltImg);
        load(sprtUserAvatarOutline, level.avOutline);
        // An empty name is treated like an absent one, whereas the level text above is set even
        // when empty.
        if (level.displayName && !level.displayName->empty()) SetText(displayName, *level.displayName);
    }
    for (size_t i = 0; i < _BroadcastKeys.size(); ++i)
        if (_BroadcastKeys[i] == BroadcastKeys::OnlineStatus)
            SetBroadcastMessage(BroadcastKeys::OnlineStatus, Value(std::string("onlinestatus")));
    // The countdown runs from the filling, not from the first frame.
    Start(DestroyToast());
}

Task ToastPopupHandler::DestroyToast() {
    co_await Seconds(AutoDestroyDuration);
    ClosePopup();
}

} // namespace hv
