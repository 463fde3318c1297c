/*
 * Turns a payload node into reward and level records with optional texts, and registers a factory
 * that makes the level record by class name. The level record runs the shared reward parse first,
 * then reads its own keys from the same node.
 */
#include "messages/notifications/RewardInfoData.h"

#include "app/core/GorvikUtils.h"

namespace hv {
namespace {

// An absent key and an explicit null both give nullopt.
std::optional<std::string> TextIfPresent(const Json& node, std::string_view key) {
    if (!node.Has(key) || node[key].IsNull()) return std::nullopt;
    return node[key].Text();
}

// The initializer runs for its side effect, the registration; the constant's value is not used.
[[maybe_unused]] const bool kRegistered = [] {
    GorvikUtils::RegisterType("LevelupData", [](const Args& a) -> std::shared_ptr<Record> {
        auto node = a.At<Json>(0);
        return std::make_shared<LevelupData>(node ? *node : Json());
    });
    return true;
}();

} // namespace

ChipsData::ChipsData(const Json& node) {
    balance = TextIfPresent(node, "balance");
    purchased = TextIfPresent(node, "purchased");
}

LoyaltyCoinsData::LoyaltyCoinsData(const Json& node) {
    balance = TextIfPresent(node, "balance");
    purchased = TextIfPresent(node, "purchased");
}

void RewardInfoData::ParseReward(const Json& node) {
    if (!node.IsObject()) return;
    // The key's presence alone creates the record, so a non-null record can still lack its
    // balance.
    if (node.Has("coins")) loyaltyData = std::make_shared<LoyaltyCoinsData>(node["coins"]);
    if (node.Has("chips")) chipsData = std::make_shared<ChipsData>(node["chips"]);
}

LevelupData::LevelupData(const Json& node) {
    ParseReward(node);
    if (!node.IsObject()) return;
    lvl = TextIfPresent(node, "lvl");
    lvld = TextIfPresent(node, "lvld");
    lvlp = TextIfPresent(node, "lvlp");
    stpt = TextIfPresent(node, "stpt");
    endpt = TextIfPresent(node, "endpt");
    xp = TextIfPresent(node, "xp");
    // Key and field names differ here: "img" fills loyltyimg, while "lyltImg" below fills lyltImg.
    loyltPt = TextIfPresent(node, "lylt");
    loyltyimg = TextIfPresent(node, "img");
    avUrl = TextIfPresent(node, "avatar");
    avOutline = TextIfPresent(node, "avOutLine");
    lyltImg = TextIfPresent(node, "lyltImg");
    displayName = TextIfPresent(node, "displayName");
}

} // namespace hv
