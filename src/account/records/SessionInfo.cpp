/*
 * Parses the session block and the blocks nested in it, each from its own text. The session parser
 * works from top to bottom and gives up at the first required key it misses, so the effects an
 * incomplete block leaves behind depend on how far the parser got.
 */
#include "account/records/SessionInfo.h"
#include "base/Json.h"
#include "engine/Log.h"

namespace hv {

std::shared_ptr<ChannelInfo> ChannelInfo::ToJson(const std::string& text) {
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<ChannelInfo>();
    info->Channel = node["channel"].Text();
    info->Category = node["category"].Text();
    info->SubCategory = node["subCategory"].Text();
    // Parsing a channel switches the user's sport and league at once, before the caller sees the
    // record. Both setters run even if the block lacks their key.
    UserProperty::CurrentSportName(info->Channel);
    UserProperty::CurrentLeagueName(info->Category);
    return info;
}

std::shared_ptr<ProviderSesDetailInfo> ProviderSesDetailInfo::ToJson(const std::string& text) {
    Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<ProviderSesDetailInfo>();
    info->DeviceUid = node["deviceUid"].Text();
    info->TransactionId = node["transactionId"].Text();
    info->UserBalance = node["userBalance"].Text();
    info->GameType = node["gameType"].Text();
    return info;
}

namespace {
// Returns a null session so that each check can log the missing key and leave in one statement.
std::shared_ptr<SessionInfo> Missing(const char* what) {
    LogWarning("account", "{} null", what);
    return nullptr;
}
} // namespace

std::shared_ptr<SessionInfo> SessionInfo::ToJson(const std::string& text) {
    if (text.empty()) return Missing("Sessioninfo");
    Json node = Json::Parse(text);
    auto info = std::make_shared<SessionInfo>();
    info->Provider = node["provider"].Text();
    // This asks only whether the key is there; the token's text is not examined.
    if (!node.Has("ZentToken")) return Missing("ZentToken");
    info->ZentToken = node["ZentToken"].Text();
    if (!node.Has("authToken")) return Missing("authToken");
    info->AuthToken = node["authToken"].Text();
    info->SsoToken = node["ssoToken"].Text();
    // User access is optional here: without the key, or when its parser returns null, the session
    // is still built with a null UserAccess.
    if (node.Has("userAccess")) info->UserAccess = UserAccessInfo::ToJson(node["userAccess"].Dump());
    info->AccountType = node["acctype"].Text();
    if (!node.Has("skin")) return Missing("skin");
    info->Skin = node["skin"].Text();
    // Reached only after both tokens and the skin were found, so a refused session leaves the
    // current sport and league untouched.
    if (node.Has("channelInfo")) info->Channel = ChannelInfo::ToJson(node["channelInfo"].Dump());
    info->DemoPlay = node["demoPlay"].Bool();
    if (node.Has("providerSesDetail"))
        info->ProviderSesDetail = ProviderSesDetailInfo::ToJson(node["providerSesDetail"].Dump());
    info->LastLoginTime = node["lastLoginTz"].Text();
    info->LastLogoutTime = node["lastLogout"].Text();
    info->CurrentLoginTime = node["curLoginUTC"].Text();
    return info;
}

} // namespace hv
