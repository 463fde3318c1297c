#pragma once
// Test harness of the back end: a real server on loopback, on its own thread, with tiny clients that talk to it
// over real sockets. Every wait is bounded, so a server that does not answer fails the test instead of hanging it.
#include "base/Json.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace hv {

class Server;

/// A folder of its own under the system's temporary folder, removed with its content.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return mPath; }

private:
    std::filesystem::path mPath;
};

/// A back end serving on free ports from a data folder, until destroyed; with `heldClock`, its time moves only by
/// the control route.
class TestBackend {
public:
    explicit TestBackend(std::filesystem::path dataDir = {}, bool heldClock = false);
    ~TestBackend();

    uint16_t HttpPort() const { return mHttpPort; }
    uint16_t SocketPort() const { return mSocketPort; }
    /// Stops the server and starts a new one on the same data folder (on new ports).
    void Restart();

private:
    void Launch();
    void Stop();

    std::filesystem::path mDir;
    bool mHeldClock = false;
    std::unique_ptr<boost::asio::io_context> mIo;
    std::unique_ptr<Server> mServer;
    std::thread mThread;
    uint16_t mHttpPort = 0;
    uint16_t mSocketPort = 0;
};

struct HttpReply {
    int status = 0;                             // 0: no answer came
    std::map<std::string, std::string> headers; // names in lower case
    std::string body;
    Json json; // the body parsed
};

/// One request a connection, with a bounded wait.
class HttpClient {
public:
    static constexpr std::chrono::seconds kTimeout{10};

    explicit HttpClient(uint16_t port) : mPort(port) {}

    HttpReply Post(std::string_view path, std::string_view body);
    HttpReply Post(std::string_view path, const Json& body) { return Post(path, body.Dump()); }
    HttpReply Get(std::string_view path);
    /// Sends the bytes as they are, ends the sending side, and returns every byte received until the server closes
    /// the connection.
    std::string Raw(std::string_view bytes);

private:
    HttpReply Send(std::string_view method, std::string_view path, std::string_view body);
    uint16_t mPort;
};

/// A real-time client speaking the back end's frames.
class FrameClient {
public:
    static constexpr std::chrono::seconds kTimeout{10};

    explicit FrameClient(uint16_t port);

    void Send(const Json& message);
    void SendRaw(std::string_view bytes);
    /// The next message; absent when the server closed the connection or nothing came in time.
    Json Receive();
    /// True when the server has closed the connection (nothing more arrives).
    bool ClosedByServer();

    /// "connect" then "login" with the session token; returns the login answer.
    Json LogIn(std::string_view sessionToken, std::string_view zone = "HalvernLobby");

private:
    enum class ReadResult { Done, Closed, TimedOut };
    ReadResult ReadExactly(void* data, size_t size);

    boost::asio::io_context mIo;
    boost::asio::ip::tcp::socket mSocket;
};

Json MakeJson(std::string_view text);
/// Signs in as the guest of a device; returns the answer's body.
Json SignInGuest(HttpClient& http, std::string_view udid);
/// A guest signed in: its player id and session token.
struct GuestPlayer {
    std::string id;
    std::string token;
};
GuestPlayer Guest(HttpClient& http, std::string_view udid);
/// Marks today's goals and the journey as met for the player, so that a spin moves the balance by its win and
/// stake alone.
void GoalsMet(HttpClient& http, const GuestPlayer& player);
/// A request's body from its text, with the player's session token.
Json WithToken(const GuestPlayer& player, std::string_view text);
/// The body that moves a held clock to `ms` through the control route.
Json MoveTo(int64_t ms);
/// The data of the next notification of that key that the client only passes on inside itself (typ 1), skipping
/// the other pushes; an absent node when none comes within ten messages.
Json NextPassedOn(FrameClient& socket, std::string_view key);
/// The first action's command and the code of an alert answer ("" when there is none).
std::string AlertCommand(const Json& answer);
std::string AlertCode(const Json& answer);

} // namespace hv
