#pragma once
// The answer to the player's picks or to an automatic pick: the suitcase balance after it and the cases the
// service took for the player. What the pick request sent is kept on the request, for the answer's handler.
#include "showgame/records/PickType.h"
#include "showgame/records/RecordLists.h"
#include "store/balance/BalanceInfo.h"
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace hv {

struct BRIXAddOrAutoPickResponse : Record {
    std::shared_ptr<LoyaltyBalanceInfo> SuitCaseBalance;
    std::optional<std::vector<int>> BoxSelectionList; // nothing when "boxNos" is absent; empty for []

    /// Nothing for text that is not an object with a member.
    static std::shared_ptr<BRIXAddOrAutoPickResponse> Parse(std::string_view text) {
        Json node = Json::Parse(text);
        if (!node.IsObject() || !node.HasMembers()) return nullptr;
        auto out = std::make_shared<BRIXAddOrAutoPickResponse>();
        out->SuitCaseBalance = LoyaltyBalanceInfo::Parse(node["coins"]);
        out->BoxSelectionList = showgame::Numbers(node["boxNos"]);
        return out;
    }
};

/// What one pick request sent: the answer to an offer, or the cases picked.
struct BRIXAddPickResponseLocalCache : Record {
    BRIXAddPickResponseLocalCache(hv::PickType pickType, std::optional<std::vector<int>> boxes)
        : PickType(pickType), BoxSelectionList(std::move(boxes)) {}
    hv::PickType PickType = hv::PickType::NONE;
    std::optional<std::vector<int>> BoxSelectionList;
};

} // namespace hv
