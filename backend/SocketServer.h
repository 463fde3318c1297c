#pragma once
// The real-time server: accepts socket clients on loopback, logs them in to the lobby zone with their session
// token, answers extension requests through the router and pushes messages to logged-in clients.
//
// Frames are a 4-byte big-endian length and that many bytes of UTF-8 JSON, 1 MiB at most; a longer or empty
// frame is refused and the connection closed. The messages are listed in docs/protocol.md.
#include "base/Json.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

class Router;
class Sessions;
class Store;
class SocketConnection;
struct Account;

class SocketServer {
public:
    static constexpr uint32_t kMaxFrame = 1u << 20;
    /// Builds the lobby data handed out by a successful zone login.
    using LobbyData = std::function<Json(const Account&)>;

    /// Binds to 127.0.0.1:port (0: any free port); throws when the port is taken.
    SocketServer(boost::asio::io_context& io, uint16_t port, Store& store, Sessions& sessions, const Router& router,
                 LobbyData lobbyData);
    ~SocketServer();

    uint16_t Port() const { return mPort; }
    void Start();
    /// Stops accepting and closes every connection.
    void Shutdown();

    /// Sends the extension message {cmd, params: {response}} to the logged-in clients of the account (every
    /// logged-in client when none is given). Returns how many received it.
    int Push(std::optional<int64_t> accountId, std::string_view command, const Json& response);
    /// Writes raw bytes to the connections of the account (every connection when none is given), in their turn
    /// among the answers. Returns how many.
    int SendRaw(std::optional<int64_t> accountId, const std::string& bytes);
    /// Closes the connections of the account (every connection when none is given). Returns how many.
    int Drop(std::optional<int64_t> accountId);
    /// The connections open now, and how many of them are logged in.
    int OpenCount() { return static_cast<int>(Live().size()); }
    int LoggedInCount();
    /// Whether a client of the account is logged in on a connection now.
    bool Connected(int64_t accountId);

    Sessions& GetSessions() { return mSessions; }
    Store& GetStore() { return mStore; }
    /// The account when its session is still open (it may have signed out since its zone login).
    Account* LiveAccount(int64_t accountId);
    const Router& GetRouter() const { return mRouter; }
    Json LobbyDataFor(const Account& account) const { return mLobbyData(account); }

private:
    void Accept();
    std::vector<std::shared_ptr<SocketConnection>> Live();

    boost::asio::ip::tcp::acceptor mAcceptor;
    uint16_t mPort = 0;
    Store& mStore;
    Sessions& mSessions;
    const Router& mRouter;
    LobbyData mLobbyData;
    std::vector<std::weak_ptr<SocketConnection>> mConnections;
};

} // namespace hv
