#pragma once
// One real-time client. Reads frames one at a time and writes its answers and pushes in order.
//
// States: opened -> connected (after "connect") -> logged in (after a good "login") -> connected (after "logout").
// A malformed message is answered with an error message and the connection stays; an oversized or empty frame
// is answered with an error message and the connection closes.
#include "base/Json.h"

#include <boost/asio/ip/tcp.hpp>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

class SocketServer;

class SocketConnection : public std::enable_shared_from_this<SocketConnection> {
public:
    SocketConnection(boost::asio::ip::tcp::socket socket, SocketServer& server);

    void Start();
    void Send(const Json& message);
    /// Writes these bytes as they are, in their turn among the answers: for tests of a server that lies.
    void SendRaw(std::string bytes);
    void Close();
    bool IsOpen() const { return mSocket.is_open(); }
    /// The account logged in on this connection, if any.
    std::optional<int64_t> AccountId() const { return mAccount; }

private:
    using MessageHandler = void (SocketConnection::*)(const Json&);
    struct MessageType {
        std::string_view type;
        MessageHandler handler;
        bool beforeConnect; // served before "connect"
        bool needsLogin;
    };
    static const std::array<MessageType, 6> kMessageTypes;

    void ReadHeader();
    void ReadBody(uint32_t size);
    void Handle(std::string_view text);
    void SendError(std::string_view message);
    void Write();

    void OnConnect(const Json& message);
    void OnLogin(const Json& message);
    void OnLogout(const Json& message);
    void OnExtension(const Json& message);
    void OnUserVariables(const Json& message);
    void OnPing(const Json& message);
    void RefuseLogin(std::string_view code, std::string_view text);

    boost::asio::ip::tcp::socket mSocket;
    SocketServer& mServer;
    std::array<unsigned char, 4> mHeader{};
    std::string mBody;
    std::deque<std::string> mOutbox;
    bool mConnected = false;
    bool mCloseWhenSent = false;
    std::optional<int64_t> mAccount;
    Json mUserVariables;
};

} // namespace hv
