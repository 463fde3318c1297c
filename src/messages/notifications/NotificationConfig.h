#pragma once
// The notification configuration asset: for each notification key, its pop-up templates by view type, the bus key
// it is broadcast under when implicit, the payload record built from its data, and its flags.
//
//   <NotificationConfig AssetName="NotificationConfig">
//     <NotificationItem _Category="LEVEL_UP" broadCastKey="LevelXp" classNameForData="NotificationCount"
//                       IsEnabledUserPropertyCache="true" notificationCountType="COUNTONLY">
//       <NotificationAssetType _TypeID="T1" _PrefabRef="notifications/LevelUpPopup"/>
//     </NotificationItem>
//   </NotificationConfig>
#include "app/config/ZentConfig.h"
#include "app/core/BroadcastKeys.h"
#include "messages/notifications/NotificationTypes.h"
#include <string>
#include <vector>

namespace hv {

struct NotificationAssetType {
    std::string _TypeID;
    std::string _PrefabRef; // a template name; empty: none
};

struct NotificationItem {
    std::string _Category;
    std::vector<NotificationAssetType> _Type;
    BroadcastKeys broadCastKey = BroadcastKeys::None;
    std::string classNameForData; // empty: the data node itself is the payload
    bool IsEnabledUserPropertyCache = false;
    NotificationCountType notificationCountType = NotificationCountType::None;
    bool _IsConvertNotifTypeToImplicit = false;
};

class NotificationConfig : public ZentConfig {
public:
    std::vector<NotificationItem> _Types;

protected:
    void ReadChild(const AssetNode& child) override;
};

} // namespace hv
