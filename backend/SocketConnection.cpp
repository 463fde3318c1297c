/*
 * Runs one client's side of the framed JSON protocol on an asynchronous socket. Input goes round a
 * loop: a 4-byte header gives the length, the body is read, the message's type is looked up in a
 * table, its handler runs, and the next header is awaited. Answers, errors and server pushes leave
 * through one queue with a single write in flight. Pending reads and writes hold a shared pointer
 * to the connection, which keeps it alive until they have called back. The logged-in account is
 * kept by id and looked up again for each command that goes to the router.
 */
#include "backend/SocketConnection.h"

#include "backend/Log.h"
#include "backend/Router.h"
#include "backend/ServiceContext.h"
#include "backend/Sessions.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"

#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

namespace hv {

namespace asio = boost::asio;
using boost::system::error_code;

namespace {

constexpr const char* kTrue = "true";
constexpr const char* kFalse = "false";
constexpr const char* kKeepAlive = "KeepAlive";
constexpr std::string_view kLoginCodeBadSession = "2";
constexpr std::string_view kLoginCodeBadZone = "3";
constexpr std::string_view kLoginCodeTwice = "4";
constexpr std::string_view kLoginCodeNoUser = "5";

// The bytes 00 00 01 2C give 1 * 256 + 44 = 300. The casts come before the shifts because a byte
// is otherwise promoted to a signed int, where a first byte of 0x80 or more would run into the
// sign bit.
uint32_t ReadLength(const std::array<unsigned char, 4>& header) {
    return (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) | header[3];
}

// The length leaves out its own four bytes: a payload of 300 bytes makes a frame of 304.
std::string Frame(std::string_view payload) {
    auto size = static_cast<uint32_t>(payload.size());
    std::string frame;
    frame.reserve(payload.size() + 4);
    frame += static_cast<char>((size >> 24) & 0xFF);
    frame += static_cast<char>((size >> 16) & 0xFF);
    frame += static_cast<char>((size >> 8) & 0xFF);
    frame += static_cast<char>(size & 0xFF);
    frame += payload;
    return frame;
}

Json Message(std::string_view type) {
    Json message = Json::MakeObject();
    message.SetText("type", type);
    return message;
}

} // namespace

// The two flags are beforeConnect and needsLogin, which Handle checks ahead of the call. The count
// of 6 is fixed in the class declaration, so a new message type has to raise it there too.
const std::array<SocketConnection::MessageType, 6> SocketConnection::kMessageTypes{{
    {"connect", &SocketConnection::OnConnect, true, false},
    {"login", &SocketConnection::OnLogin, false, false},
    {"logout", &SocketConnection::OnLogout, false, true},
    {"extension", &SocketConnection::OnExtension, false, true},
    {"uservars", &SocketConnection::OnUserVariables, false, true},
    {"ping", &SocketConnection::OnPing, true, false},
}};

SocketConnection::SocketConnection(asio::ip::tcp::socket socket, SocketServer& server)
    : mSocket(std::move(socket)), mServer(server), mUserVariables(Json::MakeObject()) {}

// Kept apart from the constructor because shared_from_this works only once a shared_ptr owns the
// object.
void SocketConnection::Start() { ReadHeader(); }

void SocketConnection::ReadHeader() {
    asio::async_read(mSocket, asio::buffer(mHeader), [self = shared_from_this()](error_code error, size_t) {
        if (error) return self->Close();
        uint32_t size = ReadLength(self->mHeader);
        // 1048576 bytes still pass and 1048577 do not. The check comes before ReadBody sizes its
        // buffer from this number.
        if (size == 0 || size > SocketServer::kMaxFrame) {
            Log::Line("SOCKET refused a frame of {} bytes", size);
            self->SendError("a frame holds 1 to 1048576 bytes");
            // Setting the flag after SendError is soon enough, as asio does not run a write's
            // completion inside the call that starts it. No further read is started, and the write
            // that empties the queue closes the socket.
            self->mCloseWhenSent = true;
            return;
        }
        self->ReadBody(size);
    });
}

void SocketConnection::ReadBody(uint32_t size) {
    mBody.resize(size);
    asio::async_read(mSocket, asio::buffer(mBody), [self = shared_from_this()](error_code error, size_t) {
        if (error) return self->Close();
        self->Handle(self->mBody);
        // The next read waits until the handler is done, so messages are handled one at a time in
        // order of arrival, and mBody is not overwritten while Handle still views it.
        if (self->mSocket.is_open() && !self->mCloseWhenSent) self->ReadHeader();
    });
}

void SocketConnection::Handle(std::string_view text) {
    Json message = Json::Parse(text);
    if (!message.IsObject()) return SendError("a message is a JSON object");
    std::string type = message["type"].Text();
    for (const MessageType& entry : kMessageTypes) {
        if (entry.type != type) continue;
        Log::Line("SOCKET {}", type);
        // Checked before the login rule, so a "logout" on a fresh connection is told to connect
        // first.
        if (!mConnected && !entry.beforeConnect) return SendError("send connect first");
        if (entry.needsLogin && !mAccount) return SendError("log in first");
        try {
            // A command's unit of work is left without its commit and rolled back; the connection and the server
            // go on.
            return (this->*entry.handler)(message);
        } catch (const std::exception& error) {
            // The reason goes to the log; the client is told just that the command failed.
            Log::Line("SOCKET {} failed: {}", type, error.what());
            return SendError("internal error");
        }
    }
    SendError("unknown message type: " + type);
}

void SocketConnection::OnConnect(const Json& message) {
    mConnected = true;
    Json answer = Message("connect");
    answer.SetText("success", kTrue);
    Send(answer);
}

void SocketConnection::RefuseLogin(std::string_view code, std::string_view text) {
    Json answer = Message("login");
    answer.SetText("success", kFalse).SetText("errorCode", code).SetText("errorMessage", text);
    Send(answer);
}

void SocketConnection::OnLogin(const Json& message) {
    if (mAccount) return RefuseLogin(kLoginCodeTwice, "Already logged in");
    if (message["user"].Text().empty()) return RefuseLogin(kLoginCodeNoUser, "A user name is needed");
    if (message["zone"].Text() != ServiceContext::kZone)
        return RefuseLogin(kLoginCodeBadZone, "No such zone: " + message["zone"].Text());
    // The account comes from the session token. The user name has to be non-empty and is echoed
    // back, but it does not choose the account.
    Account* account = mServer.GetSessions().Check(message["params"]["ZentToken"].Text());
    if (!account) return RefuseLogin(kLoginCodeBadSession, "The session is not valid");

    mAccount = account->id;
    Json data = Json::MakeObject();
    data.Set("lobby", mServer.LobbyDataFor(*account));
    Json answer = Message("login");
    answer.SetText("success", kTrue)
        .SetText("user", message["user"].Text())
        .SetText("zone", ServiceContext::kZone)
        .Set("data", data);
    Send(answer);
}

void SocketConnection::OnLogout(const Json& message) {
    // mConnected stays set, so the client can log in again without another "connect".
    mAccount.reset();
    mUserVariables = Json::MakeObject();
    Json answer = Message("logout");
    answer.SetText("success", kTrue);
    Send(answer);
}

void SocketConnection::OnExtension(const Json& message) {
    std::string command = message["cmd"].Text();
    if (command == kKeepAlive) { // answered, so that the client can tell a connection that still brings frames in
        Json answer = Message("extension");
        answer.SetText("cmd", kKeepAlive).Set("params", Json::MakeObject().Set("response", Json::MakeObject()));
        return Send(answer);
    }
    const Router::ExtensionHandler* handler = mServer.GetRouter().FindExtension(command);
    if (!handler) return SendError("unknown extension command: " + command);
    // A session that has ended leaves mAccount set: the client has to send "logout" before a new
    // "login", which would otherwise be refused as a second one.
    Account* owner = mAccount ? mServer.LiveAccount(*mAccount) : nullptr; // the table lets in only logged-in sockets
    if (!owner) return SendError("the session has ended");
    Store::Scope work(mServer.GetStore()); // the command's changes are kept whole, as a request's are
    std::optional<Json> response = (*handler)(*owner, message["params"]);
    // Committed before anything is sent, so a success answer never precedes a failed commit. If
    // the handler or the commit throws, Handle catches it and answers with an error.
    work.Commit();
    if (!response) return;
    Json params = Json::MakeObject();
    params.Set("response", *response);
    Json answer = Message("extension");
    answer.SetText("cmd", command).Set("params", params);
    Send(answer);
}

void SocketConnection::OnUserVariables(const Json& message) {
    // Variables add up over several messages, and the answer carries the whole set held so far,
    // not just the names in this message.
    for (const auto& [name, value] : message["vars"].Members())
        mUserVariables.SetText(name, value.Text());
    Json answer = Message("uservars");
    answer.SetText("success", kTrue).Set("vars", mUserVariables);
    Send(answer);
}

void SocketConnection::OnPing(const Json& message) {
    Json answer = Message("pong");
    answer.SetText("id", message["id"].Text());
    Send(answer);
}

void SocketConnection::SendError(std::string_view text) {
    Json answer = Message("error");
    answer.SetText("message", text);
    Send(answer);
}

void SocketConnection::Send(const Json& message) {
    std::string payload = message.Dump();
    if (payload.size() > SocketServer::kMaxFrame) {
        Log::Line("SOCKET dropped an outgoing message of {} bytes", payload.size());
        return;
    }
    SendRaw(Frame(payload));
}

void SocketConnection::SendRaw(std::string bytes) {
    // An empty queue means that no write is in flight. Otherwise the completion in Write gets to
    // the new entry in its turn, and starting a second write here could mix the bytes of two
    // frames.
    bool idle = mOutbox.empty();
    mOutbox.push_back(std::move(bytes));
    if (idle) Write();
}

void SocketConnection::Write() {
    if (!mSocket.is_open()) return mOutbox.clear();
    // The buffer points into the front entry, which stays in the queue until the write ends.
    // Adding to the back of a deque does not move it.
    asio::async_write(mSocket, asio::buffer(mOutbox.front()), [self = shared_from_this()](error_code error, size_t) {
        if (error) return self->Close();
        self->mOutbox.pop_front();
        if (!self->mOutbox.empty()) return self->Write();
        if (self->mCloseWhenSent) self->Close();
    });
}

void SocketConnection::Close() {
    // Closing cancels the pending operations, and their handlers call Close again with an error;
    // this makes the repeat harmless.
    if (!mSocket.is_open()) return;
    error_code ignored;
    // The returned codes are the ones that land in `ignored`.
    // NOLINTNEXTLINE(bugprone-unused-return-value)
    mSocket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    mSocket.close(ignored); // NOLINT(bugprone-unused-return-value)
    mAccount.reset();
}

} // namespace hv
