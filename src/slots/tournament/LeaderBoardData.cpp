/*
 * Builds a tournament ranking from its JSON node and registers the makers for two payload records.
 * The constructor copies the tournament's fields, then turns the ranks into PlayerRank rows,
 * giving each its index and its side of the money line.
 */
#include "slots/tournament/LeaderBoardData.h"

#include "app/core/GorvikUtils.h"
#include "store/balance/BalanceInfo.h"

namespace hv {

namespace {
// Notifications name their payload record by class name.
const bool kRegistered = [] {
    GorvikUtils::RegisterType("LeaderBoardData", [](const Args& a) -> std::shared_ptr<Record> {
        auto node = a.At<Json>(0);
        return std::make_shared<LeaderBoardData>(node ? *node : Json());
    });
    // The balance after a tournament's prizes, as the balance displays take it.
    GorvikUtils::RegisterType("WalletData", [](const Args& a) -> std::shared_ptr<Record> {
        auto node = a.At<Json>(0);
        return node ? WalletData::Parse(*node) : nullptr;
    });
    return true;
}();
} // namespace

LeaderBoardData::LeaderBoardData(const Json& node) {
    (void)kRegistered;
    if (!node.IsObject() || !node.HasMembers()) return;
    tourName = node["tourName"].Text();
    totalPlayerCount = static_cast<int>(node["pc"].Int());
    prizepool = node["prizepool"].Text();
    cs = node["cs"].Text();
    id = node["id"].Text();
    type = node["type"].Text();
    mlindex = static_cast<int>(node["mlindex"].Int());
    Json ranks = node["ranks"];
    if (!ranks.IsArray() || ranks.Count() == 0) return;
    Ranks.emplace();
    int position = 0;
    for (const Json& element : ranks.Elements()) {
        auto row = PlayerRank::Parse(element);
        if (row) {
            row->index = position;
            // The place counts from 0 and mlindex is included: with mlindex 2, places 0, 1 and 2
            // are flagged and place 3 is not.
            row->IsUnderMoneyLine = mlindex >= position;
            Ranks->push_back(row);
        }
        // Advances for skipped elements too, so a row keeps its place in the answer.
        ++position;
    }
}

} // namespace hv
