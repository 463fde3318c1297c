#pragma once
// A game's tournament state as the start details (or a game load) give it. Durations are seconds. remainDur is the
// time left of the running tournament, or, when none runs, the time until the next one; 0 or less: nothing is known.
#include "base/Json.h"
#include "slots/records/PayPercentage.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct TournamentData : Record {
    std::string tourName;
    double tourDur = 0;
    std::string msg;
    double tourIntDur = 0;
    double remainDur = 0;
    double elapsedDur = 0;
    bool tourActvStatus = false;
    double dataReceivedTime = 0;
    std::optional<std::vector<std::string>> tipTitle;
    std::optional<std::vector<std::string>> tipMsg;
    std::optional<std::vector<std::shared_ptr<PayPercentage>>> payPercent;

    /// Nothing for an absent node or one without members.
    static std::shared_ptr<TournamentData> Parse(const Json& node);
    /// The running tournament's countdown ended: the pause before the next one begins.
    void Expire();
};

} // namespace hv
