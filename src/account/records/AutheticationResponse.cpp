/*
 * Turns a sign-in answer's text into one record, passing some blocks to their own parsers and
 * keeping others as plain Json. Parsing also changes state outside the record: the user and
 * session parsers write user properties and preferences, and the bonus texts go straight into
 * UserProperty. Parsing the same text twice therefore repeats those writes.
 */
#include "account/records/AutheticationResponse.h"
#include "app/core/UserProperty.h"

namespace hv {

namespace {
std::optional<std::string> OptionalText(const Json& node, const char* key) {
    if (!node.Has(key)) return std::nullopt;
    return node[key].Text();
}
// Only an absent value or an object without members counts as empty. A scalar or an array gets
// past this test and is read as an offer.
bool IsEmptyValue(const Json& value) { return !value.IsPresent() || (value.IsObject() && !value.HasMembers()); }
} // namespace

std::optional<StarterChipsList> StarterChipsList::Parse(const Json& value) {
    if (IsEmptyValue(value)) return std::nullopt;
    StarterChipsList offer;
    offer.Title = OptionalText(value, "title");
    offer.SubTitle = OptionalText(value, "subTitle");
    offer.Chits = value["chips"].Number();
    return offer;
}

std::optional<StarterData> StarterData::Parse(const Json& value) {
    if (IsEmptyValue(value)) return std::nullopt;
    StarterData data;
    data.UserLevel = static_cast<int>(value["userLevel"].Int());
    data.LoyalityCoins = value["lcns"].Number();
    data.Chits = value["chips"].Number();
    data.Title = OptionalText(value, "title");
    data.SubTitle = OptionalText(value, "subTitle");
    data.Lylt = OptionalText(value, "lylt");
    data.Img = OptionalText(value, "img");
    data.Desc = OptionalText(value, "desc");
    data.MigratedUser = value["migratedUser"].Bool();
    return data;
}

std::shared_ptr<AutheticationResponse> AutheticationResponse::ToJson(const std::string& text) {
    // Empty text gives null, but text that parses without any known block still gives a record, so
    // a caller has to test each block it needs.
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    auto answer = std::make_shared<AutheticationResponse>();
    answer->Raw = text;
    // This parser takes text, so the block is written back to text first. If it refuses the block,
    // the pointer is null, just as when the key is missing.
    if (node.Has("userInfo")) answer->UserInfo = UserInfo::ToJson(node["userInfo"].Dump());
    if (node.Has("sessionInfo")) answer->SessionInfo = SessionInfo::ToJson(node["sessionInfo"].Dump());
    answer->Error = node["error"];
    if (node.Has("variants")) answer->Variants = std::make_shared<VariantResponse>(node["variants"]);
    if (node.Has("lobby")) answer->LobbyConnect = LobbyConnectInfo::ToJson(node["lobby"].Dump());
    answer->VersionUpdateDetails = node["versionupdate"];
    // A missing or empty bonus leaves the text of an earlier answer in place; nothing here clears
    // it.
    if (std::string bonus = node["signupBonus"].Text(); !bonus.empty() && node.Has("signupBonus"))
        UserProperty::SignUpBonusText = bonus;
    if (std::string bonus = node["fbBonus"].Text(); !bonus.empty() && node.Has("fbBonus"))
        UserProperty::FbBonus = bonus;
    // The list exists whenever the key does, even if no offer survives: [{}, {"chips": 500}] gives
    // one offer, [{}] gives a present but empty list.
    if (node.Has("starterChips")) {
        auto& offers = answer->StarterChips.emplace();
        for (const Json& item : node["starterChips"].Elements())
            if (auto offer = StarterChipsList::Parse(item)) offers.push_back(offer.value());
    }
    answer->LandingPage = node["hvlandingDetails"];
    if (node.Has("starterData")) answer->StarterData = StarterData::Parse(node["starterData"]);
    if (node.Has("kxMigPopUp")) answer->TrellisCardMigrationPopupInfo = KXConnectInfo::Parse(node["kxMigPopUp"]);
    if (node.Has("geofences")) answer->GeoFencesInfo = GeoFences::Parse(node["geofences"]);
    if (node.Has("actions")) {
        auto& messages = answer->ActionInfoList.emplace();
        for (const Json& item : node["actions"].Elements())
            if (item.Has("message")) messages.push_back(item["message"]);
    }
    return answer;
}

} // namespace hv
