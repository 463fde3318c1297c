#pragma once
// The session's network state and the one place that decides what an error of either client means: maintenance, a
// lost session (signed in again on its own, then the request goes once more), a redirection to sign-in, a refused
// real-time connection or log-in, a server's error message. It also owns the app-wide alert-command router, the
// action callback of every alert built here and of most screens' alerts.
//
// Static members only, main thread only. The state value itself is kept by the session's SessionNetwork, so that the
// session and the error routing can never disagree; every set is broadcast (NetworkStatus), also a repeated one.
#include "account/session/SessionNetwork.h"
#include "net/HTTPRequestTypes.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class AlertDialogInfo;
struct HTTPResponse;
enum class RtsResponseType;

class ZentNetworkManager final {
public:
    ZentNetworkManager() = delete;

    /// Reachability texts: a local-area network, a carrier network, none.
    static constexpr const char* kLan = "WIFI";
    static constexpr const char* kCarrier = "MOB";
    static constexpr const char* kNoNetwork = "NONC";

    /// Points the REST client, the real-time client and the alert queue at the state, the error routing and the
    /// router. Called once at start-up (and by tests after a reset of the neighbours).
    static void Register();

    static NetworkState GetNetworkState() { return SessionNetwork::State(); }
    static void SetNetworkState(NetworkState state) { SessionNetwork::State(state); }

    /// The device's reachability ("WIFI", "MOB" or "NONC"). A desktop is taken to be on its local network unless
    /// a probe says otherwise (tests and the developer tools set one).
    static std::string Reachability();
    static void SetReachabilityProbe(std::function<std::string()> probe) { sReachability = std::move(probe); }

    /// Central handling of an error status; `data` is the answer's body, empty when there is none. True when the
    /// case was handled here (an alert, a pop-up or a recovery started).
    static bool NetworkErrorHandler(ResponseStatus status, std::string& errorMsg, const std::string& data);
    /// Filter of real-time results; `data` is the result's JSON text, empty for none. True when handled here, and
    /// then the caller must not process the result further.
    static bool RtsResponseHandler(bool success, RtsResponseType type, std::string& errorMsg, ResponseStatus& status,
                                   const std::string& cmd, const std::string& data);
    static bool IsErrorAlert(const std::shared_ptr<AlertDialogInfo>& alertInfo);

    /// Rebuilds the real-time connection from fresh lobby data of the live session.
    static void GetLobbyData();
    /// Queues the alert that offers to retry the real-time connection or to sign in again.
    static void RtsConnectionRetry();

    /// Turns the chosen command of an alert into its action. Unknown or empty commands do nothing.
    static void AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo);

private:
    static void RtsConnectionFail();
    static bool StartAutoLogin(std::string& errorMsg);
    static bool HandleRedirection(std::string& errorMsg, const std::string& data);
    static bool QueueErrorMessage(std::string& errorMsg, const std::string& data);
    static std::shared_ptr<AlertDialogInfo> RtsAlert(const std::vector<std::pair<std::string, std::string>>& buttons);

    static inline std::function<std::string()> sReachability;
};

} // namespace hv
