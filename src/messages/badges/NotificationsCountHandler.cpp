/*
 * Lights one bubble object from the shared cache in UserProperty, keeping no count of its own.
 * Init takes a first reading and subscribes to the keys; each broadcast may erase its key's entry
 * and then reads the cache again. OnDestroyed unsubscribes with the same key list, so that list
 * has to stay as it was at Init.
 */
#include "messages/badges/NotificationsCountHandler.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "messages/notifications/NotificationCountData.h"

namespace hv {

HV_COMPONENT(NotificationsCountHandler);

void NotificationsCountHandler::Describe(Class<NotificationsCountHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_BroadcastKeysToListen", &NotificationsCountHandler::_BroadcastKeysToListen);
    c.Field("NotificationCountBubbleGo", &NotificationsCountHandler::NotificationCountBubbleGo);
}

bool NotificationsCountHandler::AnyListenedKeyCached() const {
    const auto& cache = UserProperty::FeaturesUnreadOrProgressLevelList;
    if (!cache) return false;
    for (BroadcastKeys key : _BroadcastKeysToListen)
        if (cache->contains(hv::ToString(key))) return true;
    return false;
}

void NotificationsCountHandler::Init() {
    // Without a cache or without keys the bubble is left as the template set it.
    if (UserProperty::FeaturesUnreadOrProgressLevelList && !_BroadcastKeysToListen.empty())
        ShowNotificationsCount(AnyListenedKeyCached());
    if (!_BroadcastKeysToListen.empty()) BroadcastManager::AddListener(_BroadcastKeysToListen, Ref<Component>(this));
}

void NotificationsCountHandler::ShowNotificationsCount(bool show) {
    if (NotificationCountBubbleGo) NotificationCountBubbleGo->SetActive(show);
}

void NotificationsCountHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    auto& cache = UserProperty::FeaturesUnreadOrProgressLevelList;
    if (!datas || datas->Empty())
        GorvikUtils::Log("data is empty", ZENTLogType::Notification);
    else if (datas->At<bool>(0) == false && cache)
        cache->erase(hv::ToString(key));
    // Has to follow the erase, and runs for empty data too. With keys A and B cached, a false on A
    // leaves the bubble lit by B; a false on B then turns it off.
    ShowNotificationsCount(cache && !cache->empty() && AnyListenedKeyCached());
}

void NotificationsCountHandler::OnDestroyed() {
    if (!_BroadcastKeysToListen.empty()) BroadcastManager::RemoveListener(_BroadcastKeysToListen, Ref<Component>(this));
}

} // namespace hv
