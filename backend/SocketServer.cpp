/*
 * Accepts clients on one listening socket and lets the rest of the back end reach their
 * connections by account. Each accepted socket becomes a connection that runs itself; the server
 * keeps weak pointers and so does not prolong its life. Pushing, dropping and counting all start
 * from Live, which picks out the connections still open.
 */
#include "backend/SocketServer.h"

#include "backend/Log.h"
#include "backend/ServiceContext.h"
#include "backend/SocketConnection.h"
#include "backend/Store.h"

#include <algorithm>

namespace hv {

namespace asio = boost::asio;
using asio::ip::tcp;

SocketServer::SocketServer(asio::io_context& io, uint16_t port, Store& store, Sessions& sessions, const Router& router,
                           LobbyData lobbyData)
    : mAcceptor(io, tcp::endpoint(asio::ip::make_address(ServiceContext::kHost), port)), mStore(store),
      mSessions(sessions), mRouter(router), mLobbyData(std::move(lobbyData)) {
    // Read back from the bound socket, since with port 0 the system has chosen the number.
    mPort = mAcceptor.local_endpoint().port();
}

SocketServer::~SocketServer() = default;

void SocketServer::Start() { Accept(); }

void SocketServer::Accept() {
    // The handler holds a bare pointer to the server, and the connection it makes holds a
    // reference, so the server must outlive both.
    mAcceptor.async_accept([this](boost::system::error_code error, tcp::socket socket) {
        if (error) return; // closed by Shutdown
        auto connection = std::make_shared<SocketConnection>(std::move(socket), *this);
        // Entries of connections already destroyed are cleared on each accept, which keeps the
        // list from growing with past clients.
        std::erase_if(mConnections, [](const auto& weak) { return weak.expired(); });
        mConnections.push_back(connection);
        Log::Line("SOCKET accepted a client");
        connection->Start();
        Accept();
    });
}

// The result owns its connections, so callers can send to them or close them without one being
// destroyed midway.
std::vector<std::shared_ptr<SocketConnection>> SocketServer::Live() {
    std::vector<std::shared_ptr<SocketConnection>> live;
    for (const auto& weak : mConnections)
        if (auto connection = weak.lock(); connection && connection->IsOpen()) live.push_back(connection);
    return live;
}

void SocketServer::Shutdown() {
    boost::system::error_code ignored;
    mAcceptor.close(ignored); // NOLINT(bugprone-unused-return-value): the same code lands in `ignored`
    for (const auto& connection : Live())
        connection->Close();
}

Account* SocketServer::LiveAccount(int64_t accountId) {
    Account* account = mStore.Find(accountId);
    // An empty token marks an account that is signed out.
    return account && !account->sessionToken.empty() ? account : nullptr;
}

int SocketServer::Push(std::optional<int64_t> accountId, std::string_view command, const Json& response) {
    Json params = Json::MakeObject();
    params.Set("response", response);
    Json message = Json::MakeObject();
    message.SetText("type", "extension").SetText("cmd", command).Set("params", params);
    int sent = 0;
    for (const auto& connection : Live()) {
        auto owner = connection->AccountId();
        // A connection that is not logged in is passed over even when no account is given, unlike
        // in SendRaw and Drop.
        if (!owner || (accountId && *owner != *accountId)) continue;
        connection->Send(message);
        ++sent;
    }
    return sent;
}

int SocketServer::SendRaw(std::optional<int64_t> accountId, const std::string& bytes) {
    int sent = 0;
    for (const auto& connection : Live()) {
        // A connection without a login holds no id, which differs from any given one, so it is
        // skipped when an account is named.
        if (accountId && connection->AccountId() != accountId) continue;
        connection->SendRaw(bytes);
        ++sent;
    }
    return sent;
}

int SocketServer::Drop(std::optional<int64_t> accountId) {
    int dropped = 0;
    for (const auto& connection : Live()) {
        if (accountId && connection->AccountId() != accountId) continue;
        connection->Close();
        ++dropped;
    }
    return dropped;
}

int SocketServer::LoggedInCount() {
    int loggedIn = 0;
    for (const auto& connection : Live())
        if (connection->AccountId()) ++loggedIn;
    return loggedIn;
}

bool SocketServer::Connected(int64_t accountId) {
    // Nothing here limits an account to one connection; the first match is enough.
    for (const auto& connection : Live())
        if (connection->AccountId() == accountId) return true;
    return false;
}

} // namespace hv
