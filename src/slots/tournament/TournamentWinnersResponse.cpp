#include "slots/tournament/TournamentWinnersResponse.h"

#include "slots/tournament/PlayerRank.h"

namespace hv {

std::shared_ptr<TournamentWinnersResponse> TournamentWinnersResponse::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto response = std::make_shared<TournamentWinnersResponse>();
    response->balance = node["balance"].Text();
    Json ranks = node["winnerList"]["ranks"];
    if (!ranks.IsArray() || ranks.Count() == 0) return response;
    auto& winners = response->WinnersList.emplace();
    // A winner that is not a record is left out: the list shows rows, never holes.
    for (const Json& element : ranks.Elements())
        if (auto row = PlayerRank::Parse(element)) winners.push_back(row);
    return response;
}

} // namespace hv
