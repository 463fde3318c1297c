#pragma once
// The calls of the show-game service, each built by one factory: a POST at default priority carrying the session
// token ("ZentToken") before its own keys, returned unsent. Case numbers travel as arrays of decimal texts. An empty
// optional argument drops its key from the body, an empty list too (never an empty array).
#include "showgame/records/TVShowRequest.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class BRIXRequest final : public TVShowRequest {
public:
    static constexpr const char* SHOW_NAME = "BRIX";
    static constexpr const char* GAME_MODE = "LIVE";

    struct BRIXRequestMethod {
        static constexpr const char* METHOD_GET_BRIX_GAMES_LIST = "/tvshows/game/get/active";
        static constexpr const char* METHOD_BRIX_GAME_JOIN = "/tvshows/game/join";
        static constexpr const char* METHOD_BRIX_ADD_PICKS = "/tvshows/game/brix/add/picks"; // the older form, unused
        static constexpr const char* METHOD_BRIX_ADD_PICKS_V2 = "/tvshows/game/brix/add/picks/V2.0";
        static constexpr const char* METHOD_BRIX_SWAP_PICKS = "/tvshows/game/brix/swap/picks";
        static constexpr const char* METHOD_BRIX_Game_SUMMARY = "/tvshows/game/summary";
        static constexpr const char* METHOD_BRIX_AUTO_PICK = "/tvshows/game/brix/autopick";
    };

    using Ptr = std::shared_ptr<BRIXRequest>;
    using Boxes = std::vector<int>;

    /// The episodes of the show; `isReqParallel` changes nothing (the service's calls go one at a time).
    static Ptr GetGamesList(HTTPResponseDelegate delegate, bool isReqParallel = false);
    /// "gameId" only when one is given.
    static Ptr GameJoin(HTTPResponseDelegate delegate, const std::string& showId, const std::string& gameId);
    static Ptr AddPicks(HTTPResponseDelegate delegate, const std::string& gameId, const std::string& eventType,
                        const Boxes& boxNos, const std::string& pickType, const std::string& roundNo,
                        const Boxes& eliminatedBoxNos);
    static Ptr AutoPick(HTTPResponseDelegate delegate, const std::string& gameId, const std::string& roundNo,
                        const Boxes& eliminatedBoxNos);
    static Ptr GameSummary(HTTPResponseDelegate delegate, const std::string& episodeId);
    /// Part of the service's calls; the client never swaps its case.
    static Ptr SwapPicks(HTTPResponseDelegate delegate, const std::string& gameId, int boxNo);
};

} // namespace hv
