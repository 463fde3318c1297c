/*
 * Parses the user block and, through the profile parser, the settings inside it. Values go both
 * into the returned records and into UserProperty or PlayerPrefs, so the user state changes even
 * if the caller drops the result. For several keys a missing entry means that the present state is
 * kept, which is why they are tested before being read.
 */
#include "account/records/UserInfo.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "social/profile/ProfileInfo.h"

namespace hv {

std::shared_ptr<AuthSettingsInfo> AuthSettingsInfo::ToJson(const Json& value) {
    if (!value.IsObject() || !value.HasMembers()) return nullptr;
    auto settings = std::make_shared<AuthSettingsInfo>();
    // Without the test, an answer that leaves out "sound" would overwrite the user's current
    // choice. The record then holds false, which does not tell "off" from "not sent".
    if (value.Has("sound")) {
        settings->Sound = value["sound"].Bool();
        UserProperty::IsSoundEnable(settings->Sound);
    }
    if (value.Has("pln")) {
        settings->PlayerName = value["pln"].Bool();
        UserProperty::IsPlayerNameEnable(settings->PlayerName);
    }
    if (value.Has("ul")) {
        for (const Json& league : value["ul"].Elements())
            settings->UnlockedApp.push_back(league.Text());
        // An empty list does not take away leagues unlocked earlier. The property receives the
        // array's JSON text, not the parsed strings.
        if (!settings->UnlockedApp.empty()) UserProperty::UnlocakedScreenLeagues(value["ul"].Dump());
    }
    // From here on the values go only into the record; no user property changes.
    settings->EmailNotific = value["en"].Bool();
    settings->PushNotific = value["pn"].Bool();
    settings->FantasyAllow = value["fantasy"].Bool();
    settings->MarketingAllow = value["marketing"].Bool();
    settings->DataCollectionAllow = value["dataCollection"].Bool();
    settings->ClickTrackingAllow = value["clickTracking"].Bool();
    return settings;
}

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
    // An empty name still replaces UserDisplayName, but the chat name in PlayerPrefs is
    // overwritten only by a non-empty one.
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
    // The profile block keeps the player's name, avatar and language; its settings are read with it.
    if (info->Profile.IsObject()) info->ProfileBlock = ProfileInfo::ToJson(info->Profile.Dump());
    // Settings stays null when the profile is not an object or its parser returns nothing, so
    // readers must test it.
    if (info->ProfileBlock) info->Settings = info->ProfileBlock->Settings;
    info->Tos = node["tos"].Bool();
    // Set on every parse, either way: "tos": true clears the flag, while false or a missing key
    // raises it.
    UserProperty::IsTOSRequiered(!node.Has("tos") || !info->Tos);
    return info;
}

} // namespace hv
