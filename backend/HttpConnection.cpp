/*
 * Serves one HTTP connection as a chain of asynchronous steps: read the header, grant a waiting
 * client its body, read the body, let the server handle the request, write the answer, then read
 * again or close. Each step starts the next from its completion handler, so requests are answered
 * one at a time and in order. Every handler holds a shared pointer to the connection, which keeps
 * it alive while an operation is pending; it must therefore be owned by a shared_ptr before Read
 * is called.
 */
#include "backend/HttpConnection.h"

#include "backend/Request.h"
#include "backend/Server.h"

#include <boost/asio/write.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>

#include <sstream>

namespace hv {

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {

constexpr unsigned kHttp11 = 11;
constexpr int kBadRequest = 400;
constexpr int kTooLarge = 413;

// Beast's HTTP errors share one category, so this is true for end_of_stream and body_limit too.
// OnRead has to sort those out itself.
bool IsParseError(error_code error) {
    return error.category() == http::make_error_code(http::error::bad_target).category();
}

Request ToRequest(const http::request<http::string_body>& message) {
    Request request;
    request.method = std::string(message.method_string());
    std::string target(message.target());
    // Only the first '?' splits: "/a?b?c" gives path "/a" and query "b?c". Without one, find
    // returns npos and substr takes the whole target. Nothing is percent-decoded here.
    size_t mark = target.find('?');
    request.path = target.substr(0, mark);
    if (mark != std::string::npos) request.query = target.substr(mark + 1);
    request.body = message.body();
    request.contentType = std::string(message[http::field::content_type]);
    request.cookie = std::string(message[http::field::cookie]);
    return request;
}

} // namespace

// The timer takes its executor from mSocket, as the parameter has been moved from by then; mSocket
// must stay declared before mTimer.
HttpConnection::HttpConnection(asio::ip::tcp::socket socket, Server& server)
    : mSocket(std::move(socket)), mServer(server), mTimer(mSocket.get_executor()) {}

void HttpConnection::Read() {
    // A parser takes a single message, so each request gets a new one. mBuffer is kept, since it
    // may already hold the first bytes of the next request.
    mParser.emplace();
    mParser->body_limit(kMaxBody);
    http::async_read_header(mSocket, mBuffer, *mParser,
                            [self = shared_from_this()](error_code error, size_t) { self->OnHeader(error); });
}

void HttpConnection::OnHeader(error_code error) {
    if (error) return OnRead(error);
    // A client that waits for leave to send its body ("Expect: 100-continue") is given it at once.
    // mParser is emplaced before each header read, and these steps only follow one.
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
    if (!boost::beast::iequals(mParser->get()[http::field::expect], "100-continue")) return ReadBody();
    // The text is in a member because the buffer must outlive the asynchronous write. The answer
    // reuses mOut later, which is fine as the body is read only once this write is done.
    mOut = "HTTP/1.1 100 Continue\r\n\r\n";
    asio::async_write(mSocket, asio::buffer(mOut), [self = shared_from_this()](error_code writeError, size_t) {
        if (writeError) return self->Close();
        self->ReadBody();
    });
}

void HttpConnection::ReadBody() {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): emplaced before the header read
    http::async_read(mSocket, mBuffer, *mParser,
                     [self = shared_from_this()](error_code error, size_t) { self->OnRead(error); });
}

void HttpConnection::OnRead(error_code error) {
    // The client closing between two requests is a normal end and gets no answer; this test must
    // come before IsParseError, which would match it.
    if (error == http::error::end_of_stream || error == asio::error::operation_aborted) return Close();
    if (error == http::error::body_limit || IsParseError(error)) {
        // Part of the request may still be unread. Closing a socket with unread input can reset
        // the connection and lose the answer before the client has read it, so Write drains first.
        mDrainBeforeClose = true;
        return Deliver(error == http::error::body_limit ? Answer::Error(kTooLarge, "the body is over 1 MiB")
                                                        : Answer::Error(kBadRequest, "malformed request"),
                       false);
    }
    if (error) return Close();

    const auto& message = mParser->get(); // NOLINT(bugprone-unchecked-optional-access): as above
    Request request = ToRequest(message);
    Answer answer = mServer.Handle(request);
    bool keepAlive = message.keep_alive();
    if (answer.delay.count() <= 0) return Deliver(answer, keepAlive);
    mTimer.expires_after(answer.delay);
    // The answer is captured by value, because the local is gone when the timer fires.
    mTimer.async_wait([self = shared_from_this(), answer, keepAlive](error_code waitError) {
        if (waitError) return self->Close();
        self->Deliver(answer, keepAlive);
    });
}

void HttpConnection::Deliver(const Answer& answer, bool keepAlive) {
    if (answer.delivery == Answer::Delivery::Dropped) return Close();
    http::response<http::string_body> response{static_cast<http::status>(answer.status), kHttp11};
    response.set(http::field::server, "halvern-backend");
    response.set(http::field::content_type, answer.contentType);
    // insert adds a field where set would replace it, so a name that occurs twice, such as
    // Set-Cookie, is sent twice.
    for (const auto& [name, value] : answer.headers)
        response.insert(name, value);
    response.body() = answer.body;
    response.keep_alive(keepAlive);
    response.prepare_payload();
    std::ostringstream text;
    text << response;
    mOut = text.str();
    // With 200 bytes of headers and a body of 101, 301 - 101 + 50 leaves 250 bytes. The connection
    // then closes whatever keepAlive says, or the client would take the next answer for the rest
    // of this one.
    if (answer.delivery == Answer::Delivery::Truncated) {
        // Keep the headers, which announce the whole body, and half of the body.
        mOut.resize(mOut.size() - answer.body.size() + answer.body.size() / 2);
        return Write(true);
    }
    Write(!keepAlive);
}

void HttpConnection::Write(bool closeAfter) {
    asio::async_write(mSocket, asio::buffer(mOut), [self = shared_from_this(), closeAfter](error_code error, size_t) {
        if (!error && closeAfter && self->mDrainBeforeClose) return self->DrainAndClose();
        if (error || closeAfter) return self->Close();
        self->Read();
    });
}

// Ending only the sending side tells the client that the answer is complete, while its remaining
// bytes can still be read and thrown away. Whichever comes first, the timer or a read error such
// as end of file, closes the connection.
void HttpConnection::DrainAndClose() {
    error_code ignored;
    mSocket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored); // NOLINT(bugprone-unused-return-value)
    // A client that never stops sending is cut off after a while.
    mTimer.expires_after(std::chrono::seconds(2));
    mTimer.async_wait([self = shared_from_this()](error_code waitError) {
        if (!waitError) self->Close();
    });
    Drain();
}

void HttpConnection::Drain() {
    mSocket.async_read_some(asio::buffer(mDrain), [self = shared_from_this()](error_code error, size_t) {
        if (error) return self->Close();
        self->Drain();
    });
}

// May be called more than once: closing aborts a pending read, whose handler calls Close again and
// returns at the open check. Cancelling the timer makes a waiting handler finish with an error.
void HttpConnection::Close() {
    if (!mSocket.is_open()) return;
    error_code ignored;
    mTimer.cancel();
    // The returned codes are the ones that land in `ignored`.
    // NOLINTNEXTLINE(bugprone-unused-return-value)
    mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    mSocket.close(ignored); // NOLINT(bugprone-unused-return-value)
}

} // namespace hv
