#include "slots/tournament/TournamentWinnersResponse.h"

#include "slots/tournament/PlayerRank.h"

namespace hv {

std::shared_ptr<TournamentWinnersResponse> TournamentWinnersResponse::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto response = std::make_shared<TournamentWinnersResponse>();
    response->balance = node["balance"].Text();
    Json ranks = node["winnerList"]["ranks"];
    if (!ranks.IsArray() || ranks.Count() == 0) return response;
    response->WinnersList.emplace();
    for (const Json& element : ranks.Elements())
        response->WinnersList->push_back(PlayerRank::Parse(element));
    return response;
}

} // namespace hv
