/*
 * Builds each request's JSON body and hands it to one shared helper, Post, which makes the request
 * and marks it parallel when asked. The factories differ in their endpoint key and in the fields
 * they drop when empty. The game load and the spin also look at the play mode, and their bonus
 * forms use the NONE key with a path stored in mRequestMethod. SERVER_URL supplies the service's
 * base address for the whole family.
 */
#include "slots/records/CasinoSlotRequest.h"

#include "app/config/ApplicationProperty.h"

namespace hv {

namespace {

// Leaves the key out for an empty value, so the server sees a missing field rather than an empty
// string.
void SetIfAny(Json& body, std::string_view key, const std::string& value) {
    if (!value.empty()) body.SetText(key, value);
}
// Zero stands for "not given" and drops the key; any other number goes out as text, so 2 is sent
// as "2".
void SetIfNonZero(Json& body, std::string_view key, int value) {
    if (value != 0) body.SetText(key, std::to_string(value));
}

/// Every call of the family is a POST; a parallel one goes beside the queue rather than behind it.
CasinoSlotRequest::Ptr Post(URIList key, HTTPResponseDelegate callback, bool parallel, const Json& body) {
    auto request = HTTPRequest::Make<CasinoSlotRequest>(RequestType::POST, key, std::move(callback), body);
    if (parallel) request->AddFlag(RequestPropertyKey::PARALLEL);
    return request;
}

} // namespace

std::string CasinoSlotRequest::SERVER_URL() const { return ApplicationProperty::CasinoSlotServiceUrl(); }

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateSlotLobbyRequest(HTTPResponseDelegate callback, bool parallel,
                                                                 const std::string& lobbyType, bool embeddedApp,
                                                                 const std::string& categoryId, int page,
                                                                 int itemsPerPage) {
    Json body = Json::MakeObject();
    SetIfAny(body, "lobby", lobbyType);
    // Unlike the optional fields around it, this flag is always sent. It is capitalised text here,
    // while the search request writes it in lower case.
    body.SetText("embIosApp", embeddedApp ? "True" : "False");
    SetIfNonZero(body, "cp", page);
    SetIfNonZero(body, "ipp", itemsPerPage);
    SetIfAny(body, "cid", categoryId);
    return Post(URIList::GET_CASINO_LOBBY, std::move(callback), parallel, body);
}

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateAddToFavorites(HTTPResponseDelegate callback, bool parallel,
                                                               const std::string& gameId, bool favourite,
                                                               const std::string& type) {
    Json ids = Json::MakeArray();
    ids.PushText(gameId);
    Json body = Json::MakeObject();
    // The flag picks the list that carries the id: game "7" gives enableList ["7"] when favourite
    // is true and disableList ["7"] when it is false. The other list is not sent at all.
    body.Set(favourite ? "enableList" : "disableList", ids);
    body.SetText("type", type);
    return Post(URIList::UPDATE_GAMES, std::move(callback), parallel, body);
}

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateSlotGameRequest(const std::optional<std::string>& gameId,
                                                                const std::string& provider,
                                                                HTTPResponseDelegate callback, SlotGamePlayMode mode,
                                                                bool bonus, const std::string& lobbyType) {
    Json body = Json::MakeObject();
    // An absent id drops the key, but an id that is present and empty is still sent, unlike the
    // fields that go through SetIfAny.
    if (gameId) body.SetText("gameId", *gameId);
    body.SetText("provider", provider);
    SetIfAny(body, "lobby", lobbyType);
    URIList key = URIList::NONE;
    // A bonus load keeps NONE whatever the mode. Otherwise Classic and Tournament each have their
    // own key, and mode None falls through to the plain path below.
    if (!bonus && mode == SlotGamePlayMode::Classic) key = URIList::GET_CLASSIC_GAME;
    if (!bonus && mode == SlotGamePlayMode::Tournament) key = URIList::GET_SLOT_GAME_TOURNAMENT;
    // The bonus flag doubles as the parallel argument: a bonus load goes beside the queue, an
    // ordinary one through it.
    auto request = Post(key, std::move(callback), bonus, body);
    if (bonus) request->mRequestMethod = kBonusGamePath;
    // Requests without an address of their own have no entry to add the session, which the load needs.
    if (key == URIList::NONE && !bonus) {
        request->mRequestMethod = kPlainGamePath;
        request->AddData(std::vector{HTTPParamKey::ZentTocken});
    }
    return request;
}

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateSlotGameSearchRequest(HTTPResponseDelegate callback, bool parallel,
                                                                      const std::string& lobbyType, bool embeddedApp,
                                                                      const std::string& categoryId,
                                                                      const std::string& searchKey,
                                                                      bool /*categoryFlag*/) {
    Json body = Json::MakeObject();
    SetIfAny(body, "lobby", lobbyType);
    body.SetText("embIosApp", embeddedApp ? "true" : "false");
    SetIfAny(body, "cid", categoryId);
    SetIfAny(body, "sKey", searchKey);
    return Post(URIList::SLOT_GAME_SEARCH, std::move(callback), parallel, body);
}

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateSlotGameReloadRequest(const std::optional<std::string>& gameId,
                                                                      const std::string& provider,
                                                                      HTTPResponseDelegate callback, bool parallel) {
    Json body = Json::MakeObject();
    // Same rule as in the game load: only an absent id drops the key, and provider is sent even
    // when empty.
    if (gameId) body.SetText("gameId", *gameId);
    body.SetText("provider", provider);
    return Post(URIList::GET_SLOT_GAME_RELOAD, std::move(callback), parallel, body);
}

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateSlotSpinRequest(const std::string& gameId, const std::string& betAmount,
                                                                const std::string& lines, HTTPResponseDelegate callback,
                                                                bool bonus, SlotGamePlayMode mode) {
    Json body = Json::MakeObject();
    SetIfAny(body, "gameId", gameId);
    SetIfAny(body, "betAmt", betAmount);
    SetIfAny(body, "linesBet", lines);
    // Mode None matches neither line, so the body then carries no gameType.
    if (mode == SlotGamePlayMode::Classic) body.SetText("gameType", "CLASSIC");
    if (mode == SlotGamePlayMode::Tournament) body.SetText("gameType", "TOURNAMENT");
    // Here bonus does not mean parallel, as it does for the game load: a spin passes false either
    // way and so stays in the sequential lane.
    auto request = Post(bonus ? URIList::NONE : URIList::GET_SLOT_GAME_TOURNAMENT, std::move(callback), false, body);
    if (bonus) request->mRequestMethod = kBonusSpinPath;
    return request;
}

CasinoSlotRequest::Ptr CasinoSlotRequest::CreateGlobalLeaderboardRequest(HTTPResponseDelegate callback,
                                                                         const std::string& page) {
    Json body = Json::MakeObject();
    // The page arrives as text and is tested for emptiness, so "0" would be sent here, though a
    // numeric page 0 is dropped from the lobby request.
    SetIfAny(body, "cp", page);
    return Post(URIList::GET_GLOBAL_LEADER_BOARD, std::move(callback), false, body);
}

CasinoSlotRequest::Ptr CasinoSlotRequest::GetTournamentStartDetails(const std::string& modeName,
                                                                    const std::string& gameId,
                                                                    const std::string& provider,
                                                                    HTTPResponseDelegate callback,
                                                                    const std::string& lobbyType) {
    Json body = Json::MakeObject();
    SetIfAny(body, "gameId", gameId);
    SetIfAny(body, "provider", provider);
    // The mode name is sent exactly as the caller spells it, whereas the spin request derives the
    // same field from the enum.
    SetIfAny(body, "gameType", modeName);
    SetIfAny(body, "lobby", lobbyType);
    return Post(URIList::GET_TOURNAMENT_START_DATA, std::move(callback), false, body);
}

} // namespace hv
