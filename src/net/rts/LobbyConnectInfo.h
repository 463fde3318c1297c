#pragma once
// The lobby block of an authentication answer: where the real-time lobby server listens and the zone to log in to.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// One entry of the lobby's user list.
class RtsUserListInfo {
public:
    std::string user, password, token, lobby;

    /// Nothing for empty text or an empty JSON object; otherwise the entries that are present.
    static std::shared_ptr<RtsUserListInfo> ToJson(const std::string& jsonData);
};

class LobbyConnectInfo {
public:
    std::string server;
    int port = 0; // -1 when the answer's value is empty
    std::string name;
    std::string lobbyserverint;
    /// Absent unless the answer has a non-empty list; an entry that parses to nothing is an empty slot.
    std::optional<std::vector<std::shared_ptr<RtsUserListInfo>>> rtsuserlist;

    /// Nothing (with a log line saying why) when the block lacks the server, the port or the zone, or the port is
    /// not a number.
    static std::shared_ptr<LobbyConnectInfo> ToJson(const std::string& jsonData);
};

} // namespace hv
