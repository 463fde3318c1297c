#pragma once
// The requests of the casino slot service, each built by one factory: POST, default priority, the answer callback,
// the endpoint key and the body, returned unsent (the caller calls SendReq). They go through the sequential lane and
// replace a request still waiting for the same address; a parallel flag sends one as a parallel transfer instead.
// An empty optional argument only drops its key from the body.
#include "net/HTTPRequest.h"
#include "slots/records/SlotGamePlayMode.h"
#include <memory>
#include <string>

namespace hv {

class CasinoSlotRequest final : public HTTPRequest {
public:
    /// Kept in mRequestMethod by the bonus requests; they go by the "NONE" entry all the same.
    static constexpr const char* kBonusGamePath = "/slots/bonusgame";
    static constexpr const char* kBonusSpinPath = "/slots/bonusspin";
    /// A machine opened without a choice of mode has no address of its own; its load goes here, with the session.
    static constexpr const char* kPlainGamePath = "/casino/play";

    std::string SERVER_URL() const override;
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::SEQ_OVERRIDE; }

    using Ptr = std::shared_ptr<CasinoSlotRequest>;
    static Ptr CreateSlotLobbyRequest(HTTPResponseDelegate callback, bool parallel, const std::string& lobbyType,
                                      bool embeddedApp, const std::string& categoryId, int page, int itemsPerPage);
    static Ptr CreateAddToFavorites(HTTPResponseDelegate callback, bool parallel, const std::string& gameId,
                                    bool favourite, const std::string& type);
    static Ptr CreateSlotGameRequest(const std::optional<std::string>& gameId, const std::string& provider,
                                     HTTPResponseDelegate callback, SlotGamePlayMode mode, bool bonus,
                                     const std::string& lobbyType);
    static Ptr CreateSlotGameSearchRequest(HTTPResponseDelegate callback, bool parallel, const std::string& lobbyType,
                                           bool embeddedApp, const std::string& categoryId,
                                           const std::string& searchKey, bool categoryFlag);
    static Ptr CreateSlotGameReloadRequest(const std::optional<std::string>& gameId, const std::string& provider,
                                           HTTPResponseDelegate callback, bool parallel = false);
    static Ptr CreateSlotSpinRequest(const std::string& gameId, const std::string& betAmount, const std::string& lines,
                                     HTTPResponseDelegate callback, bool bonus, SlotGamePlayMode mode);
    static Ptr CreateGlobalLeaderboardRequest(HTTPResponseDelegate callback, const std::string& page);
    static Ptr GetTournamentStartDetails(const std::string& modeName, const std::string& gameId,
                                         const std::string& provider, HTTPResponseDelegate callback,
                                         const std::string& lobbyType);
};

} // namespace hv
