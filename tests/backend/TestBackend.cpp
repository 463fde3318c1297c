/*
 * Runs a back-end server on a background thread and drives it from the test thread through
 * blocking HTTP and framed-socket clients. Launch and Stop bracket the life of the server, its
 * io_context and its thread, and Restart repeats them on the same folder. Each client owns a
 * separate io_context, which it runs inside the call, so the asynchronous operations look
 * synchronous to a test. The free functions build request bodies and pick answers apart on top of
 * those clients. Failed expectations are recorded without stopping the test, so callers still get
 * a value back.
 */
#include "backend/TestBackend.h"

#include "backend/Options.h"
#include "backend/Server.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http.hpp>

#include <gtest/gtest.h>

#include <random>

namespace hv {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using asio::ip::tcp;

namespace {

tcp::endpoint Local(uint16_t port) { return {asio::ip::make_address("127.0.0.1"), port}; }

std::string Lower(std::string text) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char above 127 can be.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

Json MakeJson(std::string_view text) {
    Json json = Json::Parse(text);
    EXPECT_TRUE(json.IsPresent()) << "not JSON: " << text;
    return json;
}

Json SignInGuest(HttpClient& http, std::string_view udid) {
    Json body = MakeJson(R"({"provider":"GUST","skin":"HVQT","appversion":"2.0.0.29","tos":"true"})");
    body.SetText("udid", udid);
    HttpReply reply = http.Post("/auth/signin", body);
    EXPECT_EQ(reply.status, 200);
    EXPECT_TRUE(reply.json["sessionInfo"].IsObject()) << reply.body;
    return reply.json;
}

Json NextPassedOn(FrameClient& socket, std::string_view key) {
    // Messages that do not match are consumed and lost, so a test waiting for two keys has to ask
    // for them in the order they arrive.
    for (int i = 0; i < 10; ++i) {
        Json message = socket.Receive();
        if (!message.IsPresent()) return Json();
        Json notif = message["params"]["response"]["notif"];
        if (notif["key"].Text() == key) {
            EXPECT_EQ(notif["typ"].Text(), "1") << "passed on inside the client, never a pop-up";
            return notif["data"];
        }
    }
    return Json();
}

GuestPlayer Guest(HttpClient& http, std::string_view udid) {
    Json answer = SignInGuest(http, udid);
    return {answer["userInfo"]["id"].Text(), answer["sessionInfo"]["ZentToken"].Text()};
}

void GoalsMet(HttpClient& http, const GuestPlayer& player) {
    Json body = Json::Parse(R"({"goals":{"spins":"1000000","bets":"1000000000000","wins":"1000000000000",
                                         "journeyQuest":"9"}})");
    body.SetText("id", player.id);
    EXPECT_EQ(http.Post("/control/account", body).status, 200);
}

Json WithToken(const GuestPlayer& player, std::string_view text) {
    Json body = MakeJson(text);
    body.SetText("ZentToken", player.token);
    return body;
}

Json MoveTo(int64_t ms) {
    Json body = Json::MakeObject();
    body.SetText("ms", std::to_string(ms));
    return body;
}

std::string AlertCommand(const Json& answer) { return answer["alert"]["message"]["actions"][0]["command"].Text(); }

std::string AlertCode(const Json& answer) { return answer["alert"]["message"]["code"].Text(); }

TempDir::TempDir() {
    std::random_device random;
    mPath = std::filesystem::temp_directory_path() / ("halvern-backend-test-" + std::to_string(random()));
    std::filesystem::create_directories(mPath);
}

TempDir::~TempDir() {
    // The overload that takes an error code keeps a failed removal from throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

TestBackend::TestBackend(std::filesystem::path dataDir, bool heldClock)
    : mDir(std::move(dataDir)), mHeldClock(heldClock) {
    Launch();
}

TestBackend::~TestBackend() { Stop(); }

// The ports are copied before the thread starts, so the accessors never touch the server while it
// is running. They change with each launch, so clients made before a restart hold old ports.
void TestBackend::Launch() {
    Options options;
    options.dataDir = mDir.string();
    options.socketPort = 0;
    options.seed = 7;
    options.heldClock = mHeldClock;
    mIo = std::make_unique<asio::io_context>();
    mServer = std::make_unique<Server>(*mIo, options);
    mHttpPort = mServer->HttpPort();
    mSocketPort = mServer->SocketPort();
    mServer->Start();
    mThread = std::thread([io = mIo.get()] { io->run(); });
}

// Shutdown is posted so that it runs on the thread that runs the server, not on the caller's. The
// join then waits for run() to return, and only after that is the server destroyed, before the
// io_context it was built on. A second call finds no joinable thread and does nothing.
void TestBackend::Stop() {
    if (!mThread.joinable()) return;
    asio::post(*mIo, [server = mServer.get()] { server->Shutdown(); });
    mThread.join();
    mServer.reset();
    mIo.reset();
}

void TestBackend::Restart() {
    Stop();
    Launch();
}

HttpReply HttpClient::Post(std::string_view path, std::string_view body) { return Send("POST", path, body); }

HttpReply HttpClient::Get(std::string_view path) { return Send("GET", path, {}); }

HttpReply HttpClient::Send(std::string_view method, std::string_view path, std::string_view body) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    // One deadline covers connect, write and read together. When it passes, the pending step ends
    // with an error and the chain stops.
    stream.expires_after(kTimeout);
    http::request<http::string_body> request{http::string_to_verb(std::string(method)), std::string(path), 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json");
    request.body() = std::string(body);
    // Sets the Content-Length from the body, so it has to come after the body is assigned.
    request.prepare_payload();
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    HttpReply reply;
    stream.async_connect(Local(mPort), [&](beast::error_code error) {
        if (error) return;
        http::async_write(stream, request, [&](beast::error_code writeError, size_t) {
            if (writeError) return;
            http::async_read(stream, buffer, response, [&](beast::error_code readError, size_t) {
                if (readError) return;
                reply.status = static_cast<int>(response.result_int());
            });
        });
    });
    // Returns once no handler is left, which is why the handlers may capture locals by reference.
    // Status is still 0 if any step failed.
    io.run();
    if (reply.status == 0) return reply;
    // A header sent more than once keeps its last value.
    for (const auto& field : response)
        reply.headers[Lower(std::string(field.name_string()))] = std::string(field.value());
    reply.body = response.body();
    reply.json = Json::Parse(reply.body);
    return reply;
}

std::string HttpClient::Raw(std::string_view bytes) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    stream.expires_after(kTimeout);
    std::string received;
    std::array<char, 4096> chunk{};
    // Each completed read starts the next one, until end of stream, another error or the deadline.
    // Whatever arrived before that is still returned.
    std::function<void()> readMore = [&] {
        stream.async_read_some(asio::buffer(chunk), [&](beast::error_code error, size_t size) {
            received.append(chunk.data(), size);
            if (!error) readMore();
        });
    };
    stream.async_connect(Local(mPort), [&](beast::error_code error) {
        if (error) return;
        asio::async_write(stream, asio::buffer(bytes), [&](beast::error_code writeError, size_t) {
            if (writeError) return;
            beast::error_code ignored;
            (void)stream.socket().shutdown(tcp::socket::shutdown_send,
                                           ignored); // the server sees the end of the request
            readMore();
        });
    });
    io.run();
    return received;
}

FrameClient::FrameClient(uint16_t port) : mSocket(mIo) {
    boost::system::error_code error;
    (void)mSocket.connect(Local(port), error);
    EXPECT_FALSE(error) << error.message();
}

// A write error is dropped here; a lost connection shows up in the next read instead.
void FrameClient::SendRaw(std::string_view bytes) {
    boost::system::error_code error;
    asio::write(mSocket, asio::buffer(bytes), error);
}

void FrameClient::Send(const Json& message) {
    std::string payload = message.Dump();
    // The length goes first as four bytes, highest first: a payload of 300 bytes is preceded by 0,
    // 0, 1, 44.
    auto size = static_cast<uint32_t>(payload.size());
    std::string frame{static_cast<char>(size >> 24), static_cast<char>(size >> 16), static_cast<char>(size >> 8),
                      static_cast<char>(size)};
    SendRaw(frame + payload);
}

FrameClient::ReadResult FrameClient::ReadExactly(void* data, size_t size) {
    // Stays TimedOut unless the handler reports otherwise; a cancelled read returns early and
    // leaves it so. Any other error counts as Closed.
    ReadResult result = ReadResult::TimedOut;
    asio::async_read(mSocket, asio::buffer(data, size), [&](boost::system::error_code error, size_t) {
        if (error == asio::error::operation_aborted) return;
        result = error ? ReadResult::Closed : ReadResult::Done;
    });
    // An io_context that ran out of work stays stopped, and without the restart a second read
    // would return at once.
    mIo.restart();
    mIo.run_for(kTimeout);
    if (!mIo.stopped()) {
        // Nothing came in time: give up on the read so that the socket can still be used.
        boost::system::error_code ignored;
        (void)mSocket.cancel(ignored);
        // Runs the cancelled handler now, while the result and the caller's buffer still exist;
        // left pending, it would write to a dead local during a later read.
        mIo.restart();
        mIo.run();
    }
    return result;
}

Json FrameClient::Receive() {
    unsigned char header[4];
    if (ReadExactly(header, sizeof header) != ReadResult::Done) return Json();
    // Widened before shifting, because a byte of 128 or more shifted by 24 would not fit a signed
    // int. Bytes 0, 0, 1, 44 give 300.
    uint32_t size = (uint32_t(header[0]) << 24) | (uint32_t(header[1]) << 16) | (uint32_t(header[2]) << 8) | header[3];
    std::string payload(size, '\0');
    if (ReadExactly(payload.data(), size) != ReadResult::Done) return Json();
    return Json::Parse(payload);
}

// An open but silent connection takes the full timeout to give false. A byte that does arrive is
// consumed, so frames can no longer be read in step afterwards.
bool FrameClient::ClosedByServer() {
    char byte;
    return ReadExactly(&byte, 1) == ReadResult::Closed;
}

Json FrameClient::LogIn(std::string_view sessionToken, std::string_view zone) {
    Send(MakeJson(R"({"type":"connect"})"));
    // The connect answer is read first; otherwise the final Receive would return it in place of
    // the login answer.
    Json connected = Receive();
    EXPECT_EQ(connected["success"].Text(), "true") << connected.Dump();
    Json login = MakeJson(R"({"type":"login","user":"device-1","password":"","params":{}})");
    login.SetText("zone", zone);
    login["params"].SetText("ZentToken", sessionToken);
    Send(login);
    return Receive();
}

} // namespace hv
