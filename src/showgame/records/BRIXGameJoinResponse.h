#pragma once
// The answer to joining an episode: the game and episode joined, the pay table, the waiting message or feature
// images shown until the first round, the episode and season scores and the streak.
#include "app/core/Chips.h"
#include "showgame/records/PayTableItem.h"
#include "showgame/records/StreakInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct BRIXGameJoinResponse : Record {
    int RoundId = 0;
    bool ShowDefaultMessage = false;
    std::string Escore, GameId;
    std::optional<std::vector<std::shared_ptr<PayTableItem>>> PayTableList; // nothing for an empty array
    std::string EpisodeId, UserRegId, Message;
    std::shared_ptr<hv::StreakInfo> StreakInfo;
    std::shared_ptr<Chips> SeasonScore;
    std::optional<std::vector<std::string>> FeatureImageURLLsit; // nothing for an empty array

    /// Nothing for text that is not an object with a member.
    static std::shared_ptr<BRIXGameJoinResponse> Parse(std::string_view text);
};

} // namespace hv
