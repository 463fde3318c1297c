#pragma once
// A small bubble with the number of a feature's unread items (or its progress, "2/5"), bound to one bus key.
// On creation (and whenever Init runs again after the key was set) it shows the count cached in the user state,
// then follows the key's broadcasts: a count record shows its count, the boolean false hides the bubble and drops
// the cache. A count of 0 or less shows nothing and plays no sound (an earlier count stays shown).
// The tab keys behind the button are only remembered: their latest data, one entry per key.
#include "app/core/BroadcastManager.h"
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Label;
struct NotificationCountData;

class NotificationBubbleCountHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<NotificationBubbleCountHandler>& c);

    // Set in the template.
    BroadcastKeys broadcastKey = BroadcastKeys::None;
    Ref<Object> parentNotificationCount;
    Ref<Label> lblNotificationCount;
    std::string _NotificationCountSound; // a clip name; empty: silent
    std::vector<BroadcastKeys> broadcastKeyListForPopupTabs;
    bool isRevamped = false;

    void Init();
    void SetNotification(int count);
    void SetNotification(const std::shared_ptr<NotificationCountData>& record);
    void HideNotification();
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    const std::vector<BroadCastData>& BroadCastDataForPopupFeatures() const { return mBroadCastData; }

    void OnCreated() override { Init(); }
    void OnDestroyed() override;

private:
    void Show(const std::string& text);
    std::vector<BroadCastData> mBroadCastData;
    BroadcastKeys mRegisteredKey = BroadcastKeys::None;
};

} // namespace hv
