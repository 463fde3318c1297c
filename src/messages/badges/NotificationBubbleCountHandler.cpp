/*
 * Shows an unread count, or a progress such as 3/10, in a bubble and updates it from broadcasts.
 * Init fills the bubble from the UserProperty maps and adds the listeners, BroadcastMessage then
 * changes or hides it, and OnDestroyed removes the listeners. Broadcasts for the tab keys are also
 * kept in mBroadCastData, the latest for each key.
 */
#include "messages/badges/NotificationBubbleCountHandler.h"

#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "media/sound/SoundManager.h"
#include "messages/notifications/NotificationCountData.h"

namespace hv {

HV_COMPONENT(NotificationBubbleCountHandler);

void NotificationBubbleCountHandler::Describe(Class<NotificationBubbleCountHandler>& c) {
    c.Field("broadcastKey", &NotificationBubbleCountHandler::broadcastKey);
    c.Field("parentNotificationCount", &NotificationBubbleCountHandler::parentNotificationCount);
    c.Field("lblNotificationCount", &NotificationBubbleCountHandler::lblNotificationCount);
    c.Field("_NotificationCountSound", &NotificationBubbleCountHandler::_NotificationCountSound);
    c.Field("broadcastKeyListForPopupTabs", &NotificationBubbleCountHandler::broadcastKeyListForPopupTabs);
    c.Field("isRevamped", &NotificationBubbleCountHandler::isRevamped);
}

void NotificationBubbleCountHandler::Init() {
    if (broadcastKey != BroadcastKeys::None) {
        const std::string name = hv::ToString(broadcastKey);
        const auto& plain = UserProperty::NotificationBubbleCountList;
        const auto& records = UserProperty::FeaturesUnreadOrProgressLevelList;
        // The plain count comes first unless isRevamped is set. When it has no entry for this
        // name, the records are tried, even for a bubble that is not revamped.
        if (!isRevamped && plain && plain->contains(name))
            SetNotification(plain->at(name));
        else if (records && records->contains(name))
            SetNotification(records->at(name));
        // mRegisteredKey holds the key the listener was really added under. A second Init with the
        // same key adds no second listener for it, and one after broadcastKey has changed moves
        // the listener over.
        if (mRegisteredKey != broadcastKey) {
            if (mRegisteredKey != BroadcastKeys::None)
                BroadcastManager::RemoveListener(mRegisteredKey, Ref<Component>(this));
            BroadcastManager::AddListener(broadcastKey, Ref<Component>(this));
            mRegisteredKey = broadcastKey;
        }
    }
    if (!broadcastKeyListForPopupTabs.empty())
        BroadcastManager::AddListener(broadcastKeyListForPopupTabs, Ref<Component>(this));
}

void NotificationBubbleCountHandler::Show(const std::string& text) {
    // Both references are used unchecked here; the SetNotification overloads test them before they
    // call.
    lblNotificationCount->SetText(text);
    parentNotificationCount->SetActive(true);
    if (_NotificationCountSound.empty()) return;
    auto clip = AudioClips::Find(_NotificationCountSound);
    auto sound = SoundManager::instance();
    if (clip && sound) sound->PlaySingle(clip, true);
}

void NotificationBubbleCountHandler::SetNotification(int count) {
    // A count of zero or less leaves the bubble as it is; taking it down is the work of
    // HideNotification.
    if (count <= 0 || !lblNotificationCount || !parentNotificationCount) return;
    Show(std::to_string(count));
}

void NotificationBubbleCountHandler::SetNotification(const std::shared_ptr<NotificationCountData>& record) {
    if (!record || !lblNotificationCount || !parentNotificationCount) return;
    // Types other than PROGRESS go through the int overload, so its check on the count applies to
    // them too.
    if (record->NotificationCountType != static_cast<int>(NotificationCountType::PROGRESS)) {
        SetNotification(record->Count);
        return;
    }
    // A progress without a total has nothing to show.
    if (record->Total <= 0) return;
    Show(std::to_string(record->Complete) + "/" + std::to_string(record->Total));
}

void NotificationBubbleCountHandler::HideNotification() {
    if (lblNotificationCount && parentNotificationCount) {
        lblNotificationCount->SetText("");
        parentNotificationCount->SetActive(false);
    }
    // The stored entry is erased even when the widgets are missing, so that a later Init does not
    // show it again from that map.
    const std::string name = hv::ToString(broadcastKey);
    if (isRevamped) {
        if (auto& records = UserProperty::FeaturesUnreadOrProgressLevelList) records->erase(name);
    } else if (auto& plain = UserProperty::NotificationBubbleCountList) {
        plain->erase(name);
    }
}

void NotificationBubbleCountHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    GorvikUtils::Log("*** BroadcastMessage : " + hv::ToString(key), ZENTLogType::Notification);
    // None means that no key is set, so such a bubble ignores a message even if it carries None.
    if (key == broadcastKey && key != BroadcastKeys::None) {
        if (!datas || datas->Empty()) {
            GorvikUtils::Log("data is empty", ZENTLogType::Notification);
        } else if (auto record = (*datas)[0].As<NotificationCountData>()) {
            // Without isRevamped the record's type is not looked at, and its Count is shown even
            // for a progress.
            if (isRevamped)
                SetNotification(record);
            else
                SetNotification(record->Count);
        } else if (datas->At<bool>(0) == false) {
            // A false in first place is the signal to hide; a true changes nothing.
            HideNotification();
        }
    }
    const auto& tabs = broadcastKeyListForPopupTabs;
    // A key can be both the bubble's own and a tab key; the bubble is then updated first and the
    // data stored as well.
    if (std::find(tabs.begin(), tabs.end(), key) == tabs.end()) return;
    for (auto& entry : mBroadCastData)
        if (entry.key == key) {
            // The new data replaces the old even when it is empty, so the list holds at most one
            // entry for each tab key.
            entry.datas = datas;
            return;
        }
    mBroadCastData.emplace_back(key, datas);
}

void NotificationBubbleCountHandler::OnDestroyed() {
    // broadcastKey may have changed since Init, so the listener is removed under the key it was
    // added with.
    if (mRegisteredKey != BroadcastKeys::None) BroadcastManager::RemoveListener(mRegisteredKey, Ref<Component>(this));
    if (!broadcastKeyListForPopupTabs.empty())
        BroadcastManager::RemoveListener(broadcastKeyListForPopupTabs, Ref<Component>(this));
}

} // namespace hv
