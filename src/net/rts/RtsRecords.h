#pragma once
// The small records and name tables of the real-time layer: extension command names, the keys under which a
// request's JSON travels, and the parameters of a game request.
#include "base/Json.h"
#include "base/Value.h"

#include <string>

namespace hv {

/// Extension command names.
struct ZentRtsExtension {
    static constexpr const char* METHOD_GAME_SELECT = "GameSelect";
    static constexpr const char* METHOD_GAME_SEARCH = "GameSearch";
    static constexpr const char* METHOD_GAME_CREATE = "GameCreate";
    static constexpr const char* METHOD_GAME_JOIN = "GameJoin";
    static constexpr const char* METHOD_ACTIVE_GAMES = "ListActiveGames";
    static constexpr const char* METHOD_PICK = "RequestBet";
    static constexpr const char* METHOD_REPEAT_PICKS = "RepeatPicks";
    static constexpr const char* METHOD_PICK_RESOLUTION = "BetResolution";
    static constexpr const char* METHOD_KEEP_ALIVE = "KeepAlive";
    static constexpr const char* METHOD_USER_GAME_INFO = "UserGameInfo";
    static constexpr const char* METHOD_FANTASY_GAME_CREATE = "FanGameCreate";
    static constexpr const char* METHOD_FANTASY_GAME_JOIN = "FanGameJoin";
};

struct RtsRequestType {
    /// Extension command names.
    struct Extension {
        static constexpr const char* METHOD_GAME_SELECT = "GameSelect";
        static constexpr const char* METHOD_GAME_SEARCH = "GameSearch";
        static constexpr const char* METHOD_GAME_CREATE = "GameCreate";
        static constexpr const char* METHOD_GAME_JOIN = "GameJoin";
        static constexpr const char* METHOD_ACTIVE_GAMES = "ListActiveGames";
        static constexpr const char* METHOD_NOTIFICATION = "Notification";
        static constexpr const char* METHOD_PICK = "RequestBet";
        static constexpr const char* METHOD_REPEAT_PICKS = "RepeatPicks";
        static constexpr const char* METHOD_PICK_RESOLUTION = "BetResolution";
        static constexpr const char* METHOD_KEEP_ALIVE = "KeepAlive";
        static constexpr const char* METHOD_FANTASY_GAME_CREATE = "FanGameCreate";
        static constexpr const char* METHOD_FANTASY_GAME_JOIN = "FanGameJoin";
        static constexpr const char* METHOD_GETUSERLIST_CHAT = "UserList";
    };
    /// The keys under which a request's JSON travels.
    struct Game {
        static constexpr const char* GAME_SELECT_REQ = "GameListReq";
        static constexpr const char* GAME_SEARCH_REQ = "GameSearchReq";
        static constexpr const char* GAME_CREATE_REQ = "GameCreateReq";
        static constexpr const char* GAME_JOIN_REQ = "GameJoinReq";
        static constexpr const char* ACTIVE_GAMES_REQ = "ListActiveGamesReq";
        static constexpr const char* KEEP_ALIVE_REQ = "Ping";
        static constexpr const char* PICK_REQ = "UserGameBetReq";
        static constexpr const char* REPEAT_PICKS_REQ = "RepeatPicksReq";
        static constexpr const char* FANTASY_GAME_CREATE_REQ = "FanGameCreateReq";
        static constexpr const char* FANTASY_GAME_JOIN_REQ = "FanGameJoinReq";
        static constexpr const char* GETUSERLIST_CHAT_REQ = "UserListReq";
    };
};

/// The parameters of a game request of the real-time facade.
struct RtsData {
    std::string ServerIp;
    int ServerPort = 0;
    std::string UserGameId, FanGameId, Password, UserName, ZentTocken, Zone, JsonData;
    std::string Version = "V2.0";
};

/// A JSON object held where the user state keeps a record (the lobby's social configuration).
struct RtsJsonRecord : Record {
    explicit RtsJsonRecord(Json value) : json(std::move(value)) {}
    Json json;
};

/// A lobby connection read from {"lobbyConnect": {"lobbyserver", "lobbyport", "name"}}, with the stored user id
/// and session token.
struct RtsLobbyData {
    std::string ip;
    int port = 0;
    std::string zone, userId, password, tocken;

    RtsLobbyData();
    explicit RtsLobbyData(const std::string& json);
};

} // namespace hv
