#pragma once
// One bubble lit while any of several bus keys has a cached count (a menu button over several features). A false
// broadcast on a key means its items were seen: its cached count goes, and the bubble follows what is left.
#include "app/core/AssetParser.h"
#include "app/core/IBroadcastListner.h"
#include <vector>

namespace hv {

class NotificationsCountHandler final : public AssetParser, public IBroadcastListner {
public:
    static void Describe(Class<NotificationsCountHandler>& c);

    // Set in the template.
    std::vector<BroadcastKeys> _BroadcastKeysToListen;
    Ref<Object> NotificationCountBubbleGo;

    void SetAsset(Value, const Args&) override {}
    void Reset() override {}
    void DeInit() override {}
    void Init();
    void ShowNotificationsCount(bool show);
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;

    void OnCreated() override { Init(); }
    void OnDestroyed() override;

private:
    bool AnyListenedKeyCached() const;
};

} // namespace hv
