/*
 * Builds the surroundings in which the real-time client is tested: a running back end, a signed-in
 * guest whose session lies in PlayerPrefs, hooks that record their calls, and a socket factory
 * that keeps what is sent. Tests connect, advance the engine frame by frame and then read the
 * records. Hooks, statics and the socket factory are process-wide, so SetUp installs them anew and
 * TearDown takes them away.
 */
#include "net/rts/RtsFixture.h"

#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "platform/net/FrameSocket.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace hv::test {

namespace {

// Real time per frame, not game time: the 1200 frames Pump allows by default sleep for 0.6 s in
// all.
constexpr auto kPause = std::chrono::microseconds(500);

/// The platform's socket, keeping a copy of every frame sent.
class RecordingSocket final : public ISocket {
public:
    explicit RecordingSocket(std::shared_ptr<std::vector<std::string>> sent) : mSent(std::move(sent)) {}
    void Connect(const std::string& host, int port) override { mSocket.Connect(host, port); }
    // Copies a frame only if the socket accepted it, so a refused send does not show up in Sent.
    bool Send(std::string_view text) override {
        bool queued = mSocket.Send(text);
        if (queued) mSent->emplace_back(text);
        return queued;
    }
    void Close() override { mSocket.Close(); }
    void Poll(std::vector<SocketEvent>& out) override { mSocket.Poll(out); }
    bool IsActive() const override { return mSocket.IsActive(); }
    bool IsOpen() const override { return mSocket.IsOpen(); }

private:
    FrameSocket mSocket;
    std::shared_ptr<std::vector<std::string>> mSent;
};

} // namespace

// Counts by status and type alone; calls for different commands are added together.
int RecordingListener::Count(ResponseStatus status, RtsResponseType type) const {
    int count = 0;
    for (const ListenerCall& call : calls)
        count += call.status == status && call.type == type;
    return count;
}

void RtsTest::SetUp() {
    EngineTest::SetUp();
    ProcessStatics::ResetAll();
    RtsNeighbours::Reset();
    // A busy mark left by an earlier test would have the first connect refused.
    RtsManager::IsBusy = false;
    RtsManager::LobbyData.clear();
    backend = std::make_unique<TestBackend>();
    http = std::make_unique<HttpClient>(backend->HttpPort());
    Json answer = SignInGuest(*http, kDevice);
    userId = answer["userInfo"]["id"].Text();
    token = answer["sessionInfo"]["ZentToken"].Text();

    RtsNeighbours& neighbours = RtsNeighbours::Get();
    // Credentials that a caller leaves empty are read from these entries, so they must be stored
    // before a test connects.
    PlayerPrefs::SetString(Constants::SESSION_ID, token);
    PlayerPrefs::SetString(Constants::USER_ID, userId);
    PlayerPrefs::SetString(Constants::ZONE, "HalvernLobby");
    PlayerPrefs::SetString(Constants::CHAT_CUR_USERNAME, "Ann");
    PlayerPrefs::SetString(Constants::CHAT_CUR_USERURL, "ann.png");
    UserProperty::UDID_EXTERNAL(kDevice);
    neighbours.networkReady = [this] { return networkReady; };
    neighbours.setRetryState = [this] { ++retryStates; };
    neighbours.getLobbyData = [this] { ++lobbyFetches; };
    neighbours.notificationHandler = [this](const std::string& json) { notifications.push_back(json); };
    neighbours.rtsResponseHandler = [this](bool success, RtsResponseType type, const std::string& cmd,
                                           const std::string& data) {
        handled.push_back({success, type, cmd, data});
        return handlerAnswer;
    };
    // Captures the shared list and not the fixture, so each socket made later, also after a
    // rebuild, appends to the same record.
    RtsClient::MakeSocket() = [sent = sentFrames] {
        return std::unique_ptr<ISocket>(std::make_unique<RecordingSocket>(sent));
    };
    Facade().SetAuthLisner(auth);
}

void RtsTest::TearDown() {
    // The engine goes first, while the back end and the hooks it may still use exist. The hooks
    // capture this fixture and must be gone before it is.
    EngineTest::TearDown();
    backend.reset();
    RtsClient::MakeSocket() = nullptr;
    RtsNeighbours::Reset();
    ProcessStatics::ResetAll();
}

bool RtsTest::Pump(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        E().Tick();
        std::this_thread::sleep_for(kPause);
    }
    // Asked once more, because the last tick may have been the one that fulfilled it.
    return done();
}

void RtsTest::RunSeconds(double seconds) {
    // Rounded, not cut off: a quotient of 2669.9999 has to give 2670 frames.
    int frames = static_cast<int>(std::lround(seconds / Clock::kFrameSeconds));
    for (int frame = 0; frame < frames; ++frame) {
        E().Tick();
        std::this_thread::sleep_for(kPause);
    }
}

bool RtsTest::ConnectAndLogIn() {
    // Waits for one login more than before, so a second call in the same test is not satisfied by
    // the first login.
    int before = auth->Count(ResponseStatus::Success, RtsResponseType::Login);
    Facade().ConnectRts("127.0.0.1", backend->SocketPort(), true, true);
    return Pump([&] { return auth->Count(ResponseStatus::Success, RtsResponseType::Login) > before; });
}

// Looks through the frames of all connections of the test in sending order, so counts run on
// across a rebuild.
std::vector<Json> RtsTest::Sent(const std::string& type, const std::string& cmd) const {
    std::vector<Json> found;
    for (const std::string& text : *sentFrames) {
        Json message = Json::Parse(text);
        if (message["type"].Text() != type) continue;
        if (!cmd.empty() && message["cmd"].Text() != cmd) continue;
        found.push_back(message);
    }
    return found;
}

} // namespace hv::test
