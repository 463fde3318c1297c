#pragma once
// A short toast (a level reached, a friend online) that closes itself after AutoDestroyDuration seconds. Its
// data is a level record: the level, the avatar with its outline, the loyalty picture and the display name; clicks
// on it do nothing. It plays its launch sound once when it starts.
#include "messages/notifications/AbstractNotificationPopupHandler.h"

namespace hv {

class LazyLoader;

class ToastPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<ToastPopupHandler>& c);

    // Set in the template.
    Ref<Label> lblLevel;
    Ref<Label> displayName;
    Ref<LazyLoader> sprtUserAvatar, sprtUserAvatarOutline, sprtVip;

    void OnFirstFrame() override;

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return true; }

private:
    Task DestroyToast();
};

} // namespace hv
