/*
 * Reads the board's own fields, then its rows, marking each by its position. The money-line index
 * has to be read before the rows are compared with it.
 */
#include "messages/payloads/events/LeaderBoardData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<LeaderBoardData>("LeaderBoardData");

LeaderBoardData::LeaderBoardData(const Json& data) {
    if (!data.IsObject() || !data.HasMembers()) return;
    tourName = data["tourName"].Text();
    totalPlayerCount = static_cast<int>(data["pc"].Int());
    prizepool = data["prizepool"].Text();
    cs = data["cs"].Text();
    id = data["id"].Text();
    type = data["type"].Text();
    mlindex = static_cast<int>(data["mlindex"].Int());
    const Json rows = data["ranks"];
    if (!rows.IsArray() || rows.Count() == 0) return;
    Ranks.emplace();
    int index = 0;
    for (const Json& node : rows.Elements()) {
        auto row = PlayerRank::Parse(node);
        // With mlindex 2, rows 0, 1 and 2 are marked and row 3 is not; a negative index marks
        // none.
        if (row) row->IsUnderMoneyLine = mlindex >= index;
        Ranks->push_back(row);
        // Null rows count too, so later rows keep their place.
        ++index;
    }
}

} // namespace hv
