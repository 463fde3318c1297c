#pragma once
// The real-time client against a real back end on loopback: a fresh engine and back end per test, a guest signed in
// over HTTP, the neighbours' hooks recorded, and every frame the client sends kept for inspection.
#include "backend/TestBackend.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsRequest.h"
#include "support/EngineFixture.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv::test {

struct ListenerCall {
    ResponseStatus status;
    RtsResponseType type;
    std::string cmd;
    Json data;
    std::string errorMsg;
};

class RecordingListener final : public IRtsResponseListner {
public:
    void RtsResponse(ResponseStatus status, RtsResponseType type, const std::string& cmd, const Json& data,
                     const std::string& errorMsg) override {
        calls.push_back({status, type, cmd, data, errorMsg});
    }
    int Count(ResponseStatus status, RtsResponseType type) const;
    std::vector<ListenerCall> calls;
};

struct HandlerCall {
    bool success;
    RtsResponseType type;
    std::string cmd;
    std::string data;
};

class RtsTest : public EngineTest {
protected:
    static constexpr const char* kDevice = "device-rts-1";

    void SetUp() override;
    void TearDown() override;

    /// Frames, with a short real pause between them so the back end's thread can answer, until `done` holds.
    bool Pump(const std::function<bool()>& done, int maxFrames = 1200);
    /// Runs this many frames of game time (with the same pauses).
    void RunSeconds(double seconds);
    /// The facade's forced connect to the back end's lobby; true once the session listener was told of the login.
    bool ConnectAndLogIn();
    /// Frames the client sent of this message type (and extension command, when given).
    std::vector<Json> Sent(const std::string& type, const std::string& cmd = {}) const;

    RtsManager& Manager() { return RtsManager::pInstance(); }
    RtsRequest& Facade() { return RtsManager::RequestHandler(); }

    std::unique_ptr<TestBackend> backend;
    std::unique_ptr<HttpClient> http;
    std::string userId;
    std::string token;
    std::shared_ptr<RecordingListener> auth = std::make_shared<RecordingListener>();
    std::vector<HandlerCall> handled;            // calls of the central error routing
    std::optional<ResponseStatus> handlerAnswer; // what the error routing answers (nothing: not handled)
    std::vector<std::string> notifications;      // what reached the notification manager
    int lobbyFetches = 0;
    int retryStates = 0;
    bool networkReady = true;
    std::shared_ptr<std::vector<std::string>> sentFrames = std::make_shared<std::vector<std::string>>();
};

} // namespace hv::test
