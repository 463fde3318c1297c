/*
 * Turns the tier table's JSON into records. GetLoyaltyMatrixResponse::Parse reads the whole answer
 * and calls LoyaltyMatrix::Parse for each row, which in turn calls VipPerksContent::Parse for each
 * perk. A null from the inner parsers drops that element rather than the whole answer, so the
 * lists built here hold no null entries.
 */
#include "bonus/vip/LoyaltyMatrixRecords.h"

#include "base/Text.h"

namespace hv {

std::shared_ptr<VipPerksContent> VipPerksContent::Parse(const Json& node) {
    if (!node.IsObject()) return nullptr;
    auto perk = std::make_shared<VipPerksContent>();
    if (node.Has("key")) perk->Key = node["key"].Text();
    if (node.Has("value")) perk->Val = node["value"].Text();
    return perk;
}

std::shared_ptr<LoyaltyMatrix> LoyaltyMatrix::Parse(std::string_view text) { return Parse(Json::Parse(text)); }

std::shared_ptr<LoyaltyMatrix> LoyaltyMatrix::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto row = std::make_shared<LoyaltyMatrix>();
    row->loyalty = node["lylt"].Text();
    row->tier = static_cast<float>(node["ltr"].Number());
    row->etrTier = static_cast<float>(node["etr"].Number());
    row->image = node["img"].Text();
    row->multiplier = node["db"].Text();
    if (node.Has("dbarr"))
        for (const Json& entry : node["dbarr"].Elements())
            row->dbName.push_back(entry.Text());
    if (node.Has("vipPerkMsgContent"))
        for (const Json& entry : node["vipPerkMsgContent"].Elements())
            if (auto perk = VipPerksContent::Parse(entry)) row->PerksList.push_back(perk);
    row->highlightColor = node["hc"].Text();
    row->LevelTitle = node["title"].Text();
    return row;
}

// The index counts the rows kept in the list, not the elements the server sent: with the second of
// three elements dropped, the third is row 1. The name must match exactly, and the first match
// wins.
int GetLoyaltyMatrixResponse::CurrentTierIndex() const {
    for (size_t i = 0; i < LoyalityMatrixList->size(); ++i)
        if (auto row = std::dynamic_pointer_cast<LoyaltyMatrix>((*LoyalityMatrixList)[i]);
            row && row->loyalty == currTier)
            return static_cast<int>(i);
    return -1;
}

std::shared_ptr<GetLoyaltyMatrixResponse> GetLoyaltyMatrixResponse::Parse(std::string_view text) {
    if (Trim(text).empty()) return nullptr;
    const Json node = Json::Parse(text);
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto answer = std::make_shared<GetLoyaltyMatrixResponse>();
    answer->path = node["url"].Text();
    for (const Json& element : node["vipMatrix"].Elements()) {
        auto row = LoyaltyMatrix::Parse(element);
        if (!row) continue;
        // The picture is joined to the base address without a separator, so "url" must bring its
        // own: "img/" and "gold.png" give "img/gold.png".
        row->image = answer->path + row->image;
        answer->LoyalityMatrixList->push_back(row);
    }
    // Without this block userInfo stays null, which readers have to check.
    if (node["userLevel"].IsObject()) {
        answer->userInfo = std::make_shared<SlotUserLevelInfo>();
        answer->userInfo->level = node["userLevel"]["level"].Text();
        answer->userInfo->desc = node["userLevel"]["desc"].Text();
    }
    answer->currTier = node["curLvl"].Text();
    answer->lvlStartPt = node["lvlSt"].Text();
    answer->lvlEndPt = node["lvlEnd"].Text();
    answer->nxtLevel = node["nxtLvl"].Text();
    answer->desc = node["desc"].Text();
    return answer;
}

} // namespace hv
