#pragma once
// The slot service's answer to a game load: the game's shape, its bet and line choices, the reel strips with their
// resting positions, and the balance. A web game's answer has only the top-level fields (its address).
#include "base/Json.h"
#include "base/Value.h"
#include "slots/records/PayLineContainer.h"
#include "slots/records/ReelInfo.h"
#include "slots/records/SlotGamePlayMode.h"
#include "slots/tournament/TournamentData.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct SlotGameResponse : Record {
    std::string gameName;
    std::string gameId; // "1" the 5x4 machine, "3" the 3x1, "4" the 3x3
    int reelCount = 0;
    int rowCount = 0;
    int themeId = 0;
    int payLinesCount = 0;
    int symbolCount = 0;
    std::string totalAmount; // not sent
    std::string chipBalance;
    std::string htmlUrl;
    int freeSpins = 0;
    std::optional<std::vector<std::string>> coinListUi;
    std::optional<std::vector<std::string>> payLineListUi;
    std::optional<std::vector<std::shared_ptr<ReelInfo>>> spinReelInfo; // not sent
    std::optional<std::vector<std::shared_ptr<ReelInfo>>> reelInfo;
    std::optional<std::vector<std::shared_ptr<PayLineContainer>>> payLineContainer;
    /// The game's tournament block, when one was sent with members.
    std::shared_ptr<TournamentData> tourData;
    /// Set by whoever loaded the game.
    SlotGamePlayMode GameType = SlotGamePlayMode::None;
    std::string provider;
    std::string iosegqp;

    /// Nothing for blank text or a body that is not an object with members.
    static std::shared_ptr<SlotGameResponse> Parse(std::string_view text);
};

} // namespace hv
