#pragma once
// One HTTP client connection: reads requests one after another, hands each to the server and writes its answer,
// keeping the connection open while the client asks for that. A request that cannot be parsed is answered 400
// (413 when its body is over the limit) and the connection closes.
#include "backend/Answer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace hv {

class Server;

class HttpConnection : public std::enable_shared_from_this<HttpConnection> {
public:
    static constexpr size_t kMaxBody = 1u << 20;

    HttpConnection(boost::asio::ip::tcp::socket socket, Server& server);

    void Start() { Read(); }
    void Close();
    bool IsOpen() const { return mSocket.is_open(); }

private:
    void Read();
    void OnHeader(boost::system::error_code error);
    void ReadBody();
    void OnRead(boost::system::error_code error);
    void Deliver(const Answer& answer, bool keepAlive);
    void Write(bool closeAfter);
    /// After an answer to a request whose body was not read: stops sending, reads what the client still sends and
    /// only then closes, so that the client reads the answer instead of a reset connection.
    void DrainAndClose();
    void Drain();

    boost::asio::ip::tcp::socket mSocket;
    Server& mServer;
    boost::beast::flat_buffer mBuffer;
    std::optional<boost::beast::http::request_parser<boost::beast::http::string_body>> mParser;
    boost::asio::steady_timer mTimer;
    std::string mOut;
    bool mDrainBeforeClose = false;
    std::array<char, 16384> mDrain{};
};

} // namespace hv
