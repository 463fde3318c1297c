#include "account/records/UserInfo.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"

namespace hv {

std::shared_ptr<UserInfo> UserInfo::ToJson(const std::string& text) {
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    auto info = std::make_shared<UserInfo>();
    info->ExternalUuid = node["id"].Text();
    info->UserName = node["userName"].Text();
    info->InboxCount = static_cast<int>(node["inboxCount"].Int());
    info->KXAttached = node["kxAttached"].Bool();
    info->ShowLineBusting = node["showLineBust"].Bool();
    info->KXRankName = node["kxRankName"].Text();
    if (node.Has("displayName")) {
        info->DisplayName = node["displayName"].Text();
        UserProperty::UserDisplayName = info->DisplayName;
        if (!info->DisplayName.empty())
            PlayerPrefs::SetString(Constants::CHAT_CUR_USERNAME, info->DisplayName);
        else
            LogInfo("account", "authResponse.DisplayName is null : \nuser {}", info->ExternalUuid);
    }
    info->ValidEmail = node["validEmail"].Bool();
    info->Profile = node["profile"];
    info->Tos = node["tos"].Bool();
    UserProperty::IsTOSRequiered(!node.Has("tos") || !info->Tos);
    return info;
}

} // namespace hv
