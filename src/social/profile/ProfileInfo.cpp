/*
 * Reads the profile block of a sign-in answer into records and, on the way, writes name, avatar
 * and language into the signed-in player's state. ProfileInfo::ToJson is the entry; nested blocks
 * are dumped back to text where their readers take text, and parsed again there. Because reading
 * has these side effects, running it on another player's block would overwrite the local player's
 * name and avatar.
 */
#include "social/profile/ProfileInfo.h"
#include "account/records/UserInfo.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "social/profile/ProfileReading.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/RecordReading.h"

namespace hv {

using records::HasMembers;

using profilereading::ReadText;

namespace {
/// The object the text holds when it has a member, else an absent node.
Json MembersOf(std::string_view text) {
    // Text that is no object and an object without members both come out as an absent node, so the
    // readers below need only one test.
    Json node = profilereading::ObjectOf(text);
    return HasMembers(node) ? node : Json();
}

// Elements without members are dropped: [{}, {"w": "3"}] gives one row, and [{}] gives no list at
// all, just like an empty array. A list that is present therefore holds at least one row, and no
// null ones.
std::optional<std::vector<std::shared_ptr<StaticsPropertyInfo>>> RowsOf(const Json& array) {
    std::vector<std::shared_ptr<StaticsPropertyInfo>> rows;
    for (const Json& element : array.Elements())
        if (auto row = StaticsPropertyInfo::ToJson(element.Dump())) rows.push_back(std::move(row));
    if (rows.empty()) return std::nullopt;
    return rows;
}
} // namespace

std::shared_ptr<PartnerInfo> PartnerInfo::ToJson(std::string_view text) {
    const Json node = MembersOf(text);
    if (node.IsAbsent()) return nullptr;
    auto info = std::make_shared<PartnerInfo>();
    ReadText(node, "partnerUserId", info->PartnerUserId);
    ReadText(node, "partnerToken", info->PartnerToken);
    ReadText(node, "partnerProductId", info->PartnerProductId);
    ReadText(node, "partnerSessionId", info->PartnerSessionId);
    return info;
}

std::shared_ptr<StaticsPropertyInfo> StaticsPropertyInfo::ToJson(std::string_view text) {
    const Json node = MembersOf(text);
    if (node.IsAbsent()) return nullptr;
    auto info = std::make_shared<StaticsPropertyInfo>();
    ReadText(node, "w", info->Win);
    ReadText(node, "l", info->Loss);
    ReadText(node, "d", info->Draw);
    ReadText(node, "acc", info->Accuracy);
    return info;
}

// A block with members but no usable rows still gives a record, with both lists absent.
std::shared_ptr<GameStaticsInfo> GameStaticsInfo::ToJson(std::string_view text) {
    const Json node = MembersOf(text);
    if (node.IsAbsent()) return nullptr;
    auto info = std::make_shared<GameStaticsInfo>();
    info->Sports = RowsOf(node["sports"]);
    info->Casino = RowsOf(node["casino"]);
    return info;
}

std::shared_ptr<ProfileInfo> ProfileInfo::ToJson(std::string_view text) {
    if (text.empty()) return nullptr;
    const Json node = Json::Parse(text);
    // Looser than the test of the nested blocks: "{}" passes and gives a record with empty texts.
    if (!node.IsObject()) return nullptr;
    auto info = std::make_shared<ProfileInfo>();
    ReadText(node, "displayName", info->DisplayName);
    // An empty name leaves the stored one alone. The property and the preference are written
    // together so that they agree.
    if (!info->DisplayName.empty()) {
        UserProperty::UserDisplayName = info->DisplayName;
        PlayerPrefs::SetString(Constants::CHAT_CUR_USERNAME, info->DisplayName);
    }
    ReadText(node, "msg", info->Message);
    ReadText(node, "avatar", info->AvUrl);
    if (!info->AvUrl.empty())
        UserProperty::AvatharUrl(info->AvUrl);
    else
        LogInfo("Social", "authResponse.AvUrl is null");
    ReadText(node, "dlang", info->Dlang);
    if (!info->Dlang.empty()) UserProperty::CHOOSEN_LANGUAGE(info->Dlang);
    // The wallets are read without asking whether their key is there, so their readers must cope
    // with an absent node. The limits, the partner session and the statistics below are read only
    // when the key exists, and stay null otherwise.
    info->IgtWallet = BalanceInfo::ToJson(node["igtWallet"].Dump());
    info->Chips = BalanceInfo::ToJson(node["chips"].Dump());
    info->Loyalty = LoyaltyBalanceInfo::Parse(node["coins"]);
    info->Funds = BalanceInfo::ToJson(node["funds"].Dump());
    if (node.Has("wdaLimit")) info->WdaLimit = LimitationInfo::ToJson(node["wdaLimit"].Dump());
    if (node.Has("depositLimit")) info->DepositLimit = LimitationInfo::ToJson(node["depositLimit"].Dump());
    if (node.Has("igt")) info->Igt = PartnerInfo::ToJson(node["igt"].Dump());
    if (node.Has("gameStatics")) info->GameStatics = GameStaticsInfo::ToJson(node["gameStatics"].Dump());
    info->Settings = AuthSettingsInfo::ToJson(node["settings"]);
    return info;
}

} // namespace hv
