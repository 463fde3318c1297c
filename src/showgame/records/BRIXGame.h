#pragma once
// One episode of the show: when it starts ("date", epoch milliseconds as text), whether it is scheduled ("status"
// exactly "Y") and on air ("playLive"), and how long it runs, in seconds.
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct BRIXGame : Record {
    static constexpr bool kNeedsMembers = true;
    std::string GameShowId, Season, Episode, Date, Status;
    bool PlayLive = false;
    std::string Score, Title, GameMode;
    float GameTotalDurationInSeconds = 0;
    float GameRemainingDurationInSeconds = 0;

    /// Only an exact "Y": a lower-case one is not.
    bool StatusBool() const { return Status == "Y"; }

    static void Describe(JsonFields<BRIXGame>& f) {
        f.Field("gameShowId", &BRIXGame::GameShowId).Field("season", &BRIXGame::Season);
        f.Field("episode", &BRIXGame::Episode).Field("date", &BRIXGame::Date).Field("status", &BRIXGame::Status);
        f.Field("playLive", &BRIXGame::PlayLive).Field("score", &BRIXGame::Score).Field("title", &BRIXGame::Title);
        f.Field("gameMode", &BRIXGame::GameMode).Field("gameDuration", &BRIXGame::GameTotalDurationInSeconds);
        f.Field("gameRemainDuration", &BRIXGame::GameRemainingDurationInSeconds);
    }
    /// Nothing for a missing node or one without members.
    static std::shared_ptr<BRIXGame> Parse(const Json& node) { return ReadShared<BRIXGame>(node); }
};

} // namespace hv
