#pragma once
// The calls of the show's streak service, on the show service's address: the player's streak progress, the start of
// an entry into a prize drawing, and its acceptance with the player's e-mail. Built unsent, like the show's others.
#include "showgame/records/TVShowRequest.h"
#include <memory>
#include <string>

namespace hv {

class BRIXStreakRequest final : public TVShowRequest {
public:
    struct BRIXStreakRequestMethod {
        static constexpr const char* METHOD_BRIX_STREAK_PROGRESS = "/streak/user/progress";
        static constexpr const char* METHOD_BRIX_LOTTERY_SHUFFLE_ENTRY_LOBBY = "streak/user/enter/drawing";
        static constexpr const char* METHOD_BRIX_ACCEPT_DRAWING = "streak/user/accept/drawing";
    };
    using Ptr = std::shared_ptr<BRIXStreakRequest>;

    static Ptr StreakProgress(HTTPResponseDelegate delegate);
    static Ptr LotteryShuffleEntryFromLobby(HTTPResponseDelegate delegate);
    /// "userEmail" and "source" always (empty text for none), "episodeId" only when given.
    static Ptr AcceptDrawing(HTTPResponseDelegate delegate, const std::string& eMail, const std::string& source,
                             const std::string& episodeId);
};

} // namespace hv
