#pragma once
// The tournament-winners notification: the player's balance after the prizes and the winners.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct TournamentWinnersResponse : Record {
    std::string balance;
    std::optional<ListItems> WinnersList;

    /// Nothing for an absent node or one without members.
    static std::shared_ptr<TournamentWinnersResponse> Parse(const Json& node);
};

} // namespace hv
