/*
 * Turns the "ranks" array into rows, one entry per element in the order sent.
 */
#include "messages/payloads/events/ClassicLeaderBoardData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<ClassicLeaderBoardData>("ClassicLeaderBoardData");

ClassicLeaderBoardData::ClassicLeaderBoardData(const Json& data) {
    if (!data.IsObject() || !data.HasMembers()) return;
    const Json rows = data["ranks"];
    // An empty list leaves ranks unset, so a set ranks has at least one entry, though entries may
    // be null.
    if (!rows.IsArray() || rows.Count() == 0) return;
    ranks.emplace();
    for (const Json& node : rows.Elements())
        ranks->push_back(ClassicPlayerRank::Parse(node));
}

} // namespace hv
