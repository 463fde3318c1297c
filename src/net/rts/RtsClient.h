#pragma once
// The real-time server's client: speaks the back end's socket messages over a framed socket.
//
// Contract:
//  - Nothing waits. Update() moves the socket along and queues what happened as events; ProcessEvents() hands the
//    queued events to the listeners, in order, on the caller's thread. Listeners may drop the client from inside
//    (RemoveAllEventListeners ends the delivery at once).
//  - IsConnected() is true from the server's answer to "connect" until the loss of the connection has been
//    delivered, so that a pump that only runs while connected still delivers the loss. A connection that fails
//    before it is up is queued as a failed Connection event.
//  - An event is a JSON object of named arguments: "success", "errorMessage", "errorCode", "cmd", "params",
//    "data", "user", "zone", "vars", "reason", "lagValue", "message".
//  - Only answers the client waits for are taken as answers: a login answer without a login in flight is a socket
//    error and changes nothing; a logout without a logout in flight means the server has dropped the zone login,
//    and the connection is ended and reported lost so that it is rebuilt. A message with a key given twice is a
//    socket error: it could be read as two different messages.
//  - FramesReceived() counts every whole frame that came in, so that a caller can tell a connection that still
//    brings frames from one stuck inside a frame that never ends.
//  - There is no HTTP tunnel: the fallback flag is kept for callers that set it.
#include "base/Json.h"
#include "engine/platform/Socket.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hv {

class RtsClient {
public:
    enum class EventName {
        Connection,
        ConnectionLost,
        ConnectionRetry,
        ConnectionResume,
        Login,
        LoginError,
        Logout,
        SocketError,
        PublicMessage,
        ExtensionResponse,
        RoomJoin,
        PrivateMessage,
        UserEnterRoom,
        UserCountChange,
        UserExitRoom,
        UserVariablesUpdate,
        PingPong,
        LogMessage,
    };
    using Listener = std::function<void(const Json& evt)>;
    using SocketFactory = std::function<std::unique_ptr<ISocket>()>;

    /// Makes the socket of each new client. Start-up sets it to the platform's framed socket; while it is unset a
    /// new client throws (the connection manager reports that as a failed connect).
    static SocketFactory& MakeSocket();

    RtsClient();
    explicit RtsClient(std::unique_ptr<ISocket> socket);
    RtsClient(const RtsClient&) = delete;
    RtsClient& operator=(const RtsClient&) = delete;

    void AddEventListener(EventName name, Listener listener);
    void RemoveAllEventListeners();
    void SetUseHttpTunnel(bool on) { mUseHttpTunnel = on; }

    void Connect(const std::string& host, int port);
    /// Drops the connection silently: no event is queued for it.
    void Disconnect();
    void Login(const std::string& user, const std::string& password, const std::string& zone, const Json& params);
    void Logout();
    /// False when the request could not be queued (no connection).
    bool SendExtension(const std::string& command, const Json& params);
    bool SetUserVariables(const Json& vars);
    /// Asks the server for a pong; the PingPong event carries the lag in milliseconds of real time.
    bool SendPing();

    bool IsConnected() const { return mConnected; }
    bool IsJoinedInZone() const { return !mZone.empty(); }
    const std::string& CurrentIp() const { return mHost; }
    int CurrentPort() const { return mPort; }
    uint64_t FramesReceived() const { return mFramesReceived; }

    void Update();
    void ProcessEvents();

private:
    struct Queued {
        EventName name;
        Json evt;
    };

    bool SendMessage(const Json& message);
    void OnFrame(const std::string& text);
    void OnConnectAnswer(const Json& message);
    void OnLoginAnswer(const Json& message);
    void OnLogoutAnswer(const Json& message);
    void Refuse(const std::string& why);
    void OnEnd(const std::string& reason);
    void Queue(EventName name, Json evt);
    void Deliver(const Queued& item);

    std::unique_ptr<ISocket> mSocket;
    std::map<EventName, std::vector<Listener>> mListeners;
    std::deque<Queued> mQueue;
    std::string mHost;
    int mPort = 0;
    std::string mZone;
    std::string mPendingZone;
    bool mConnected = false;
    bool mLoginPending = false;
    bool mLogoutPending = false;
    bool mEndedHere = false; // this update closed the socket
    uint64_t mFramesReceived = 0;
    bool mUseHttpTunnel = false;
    bool mListenersRemoved = false;
    int mNextPingId = 1;
    std::map<std::string, double> mPingSent; // id -> real seconds
};

} // namespace hv
