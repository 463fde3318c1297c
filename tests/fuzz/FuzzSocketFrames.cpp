// Bytes from the real-time socket: cut into pieces at the places the input's first byte chooses and decoded into
// frames, each frame read as the messages the client understands, and then the frames handed, one a poll, to a
// signed-in client's real-time connection: the connection manager, the dispatcher and the hooks the client wires
// at start (error routing, notifications, lobby data, the session), so that what they do with a well-formed but
// hostile message is reached too.
//
// The first byte: bits 0-5 the piece size less one, bit 7 whether the server closes the connection after the last
// frame. The socket answers the client's "connect" itself; a login answer, pushes and everything else come from
// the input.
#include "account/session/AuthService.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "base/Json.h"
#include "engine/World.h"
#include "fuzz/FuzzSupport.h"
#include "messages/MessagesStartup.h"
#include "messages/notifications/NotificationsStartup.h"
#include "net/routing/ZentNetworkManager.h"
#include "net/rts/LobbyConnectInfo.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsRequest.h"
#include "platform/net/FrameCodec.h"
#include <chrono>
#include <deque>
#include <vector>

namespace {

using namespace hv;

/// The frames of the current input, waiting to be read by the client's socket.
struct Script {
    std::deque<std::string> frames;
    bool closeAtEnd = false;
};
Script sScript;

/// A connection to a server that says what the input says: it opens at once, accepts the client's "connect" and
/// then gives one frame of the script a poll.
class ScriptedSocket final : public ISocket {
public:
    void Connect(const std::string&, int) override {
        mState = State::Opening;
        mConnectAnswered = false;
    }
    bool Send(std::string_view text) override {
        if (mState == State::Idle) return false;
        if (!mConnectAnswered && Json::Parse(text)["type"].Text() == "connect") {
            mConnectAnswered = true;
            mAnswers.push_back(R"({"type":"connect","success":"true"})");
        }
        return true;
    }
    void Close() override {
        mState = State::Idle;
        mAnswers.clear();
    }
    void Poll(std::vector<SocketEvent>& out) override {
        if (mState == State::Idle) return;
        if (mState == State::Opening) {
            mState = State::Open;
            out.push_back({SocketEvent::Type::Connected, {}});
            return;
        }
        if (!mAnswers.empty()) {
            out.push_back({SocketEvent::Type::Frame, mAnswers.front()});
            mAnswers.pop_front();
            return;
        }
        if (!mConnectAnswered) return;
        if (!sScript.frames.empty()) {
            out.push_back({SocketEvent::Type::Frame, std::move(sScript.frames.front())});
            sScript.frames.pop_front();
            return;
        }
        if (sScript.closeAtEnd) {
            sScript.closeAtEnd = false;
            mState = State::Idle;
            out.push_back({SocketEvent::Type::Closed, "closed by the server"});
        }
    }
    bool IsActive() const override { return mState != State::Idle; }
    bool IsOpen() const override { return mState == State::Open; }

private:
    enum class State { Idle, Opening, Open };
    State mState = State::Idle;
    bool mConnectAnswered = false;
    std::deque<std::string> mAnswers;
};

/// What a signed-in client has wired and stored by the time it connects to the lobby server.
void WireSignedInClient() {
    MessagesStartup::Start();
    ZentNetworkManager::Register();
    AuthService::Register();
    AuthService::Instance(); // the session service hears connects and logins
    AuthService::ZentTocken("fuzz-session");
    PlayerPrefs::SetString(Constants::USER_ID, "1");
    PlayerPrefs::SetString(Constants::ZONE, "HalvernLobby");
    PlayerPrefs::SetString(Constants::CHAT_CUR_USERNAME, "Ann");
}

int Initialize() {
    fuzz::Initialize(true);
    Engine& engine = fuzz::SharedEngine();
    engine.GetClock().UseFrameTime(std::chrono::system_clock::from_time_t(1'800'000'000));
    fuzz::TrapEscapedExceptions();
    RtsClient::MakeSocket() = [] { return std::unique_ptr<ISocket>(std::make_unique<ScriptedSocket>()); };
    // It adds a scene hook: once for the run.
    NotificationsStartup::Start();
    return 0;
}

/// Hands the frames to a fresh signed-in connection and runs frames until the script is played and settled.
void Play(std::vector<std::string> frames, bool closeAtEnd) {
    Engine& engine = fuzz::SharedEngine();
    ProcessStatics::ResetAll();
    RtsManager::IsBusy = false;
    RtsManager::LobbyData.clear();
    RtsManager::SettingsData.clear();
    WireSignedInClient();
    if (std::getenv("HALVERN_FUZZ_LOG")) ApplicationProperty::EnableDebug(true);
    sScript.frames.assign(std::make_move_iterator(frames.begin()), std::make_move_iterator(frames.end()));
    sScript.closeAtEnd = closeAtEnd;
    RtsManager::RequestHandler().ConnectRts("127.0.0.1", 9933, true, true);
    // A frame a poll, a few to open, and some after the last so that what the handlers started runs on.
    const int frameCount = static_cast<int>(sScript.frames.size()) + 30;
    engine.RunFrames(frameCount);
    sScript = {};
    // Nothing of this input lives on into the next.
    engine.GetWorld().DestroyAll();
    ProcessStatics::ResetAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return Initialize(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace hv;
    if (size < 1) return 0;
    const size_t piece = 1 + data[0] % 64; // how the network happens to split the stream
    const bool closeAtEnd = (data[0] & 0x80) != 0;
    std::string_view stream = fuzz::Text(data + 1, size - 1);
    FrameCodec codec;
    std::vector<std::string> frames;
    std::string error;
    while (!stream.empty()) {
        auto chunk = stream.substr(0, piece);
        stream.remove_prefix(chunk.size());
        if (!codec.Feed(chunk, frames, error)) break;
    }
    for (const auto& frame : frames) {
        Json message = Json::Parse(frame);
        LobbyConnectInfo::ToJson(frame);
        std::string again;
        if (auto encoded = FrameCodec::Encode(frame, again)) {
            FrameCodec round;
            std::vector<std::string> back;
            if (!round.Feed(*encoded, back, again) || back.size() != 1 || back[0] != frame) __builtin_trap();
        }
    }
    Play(std::move(frames), closeAtEnd);
    return 0;
}
