#pragma once
// What the real-time client calls of neighbours whose classes do not exist yet: the session token's store, the
// navigator's game flag, the network state and the central error routing, the lobby re-fetch, the notification
// manager, the busy indicator and the bonus and user records that the login's lobby data fill. (Preferences, the
// user state, the constants and the developer switches are the app framework's own classes and are called directly.)
//
// ALL CALLS OUT OF THE REAL-TIME CLIENT TO THOSE CLASSES GO THROUGH HERE: they sit above the client, so each owner
// points its member here at start-up. AuthService::Register and SessionNetwork set the token, the state hooks and
// the session's user record; ZentNetworkManager::Register sets the error routing, the lobby re-fetch, the status
// dialog and the bonus records; NotificationsStartup the notification manager. The game flag is not a hook: the
// navigator's IsGameActive answers false in this client, and so does it.
// The defaults serve the local back end; tests set the members directly.
#include "base/Json.h"
#include "net/HTTPRequestTypes.h"

#include <functional>
#include <optional>
#include <string>

namespace hv {

enum class RtsResponseType;

struct RtsNeighbours {
    static RtsNeighbours& Get();
    /// Back to the defaults (tests).
    static void Reset();

    // AuthService: the session token, kept in protected storage. Unset: the REST client's copy of it when set, else
    // the stored preference "SESID".
    std::function<std::string()> sessionToken;
    std::string SessionToken() const;
    // ViewController::IsGameActive.
    bool isGameActive = false;

    // ZentNetworkManager::NetworkState is READY or PROCESSING (the keep-alive clock only counts then).
    std::function<bool()> networkReady;
    bool NetworkReady() const { return !networkReady || networkReady(); }
    // ZentNetworkManager: NetworkState = Rts_RERTY_INT.
    std::function<void()> setRetryState;
    // ZentNetworkManager::RtsResponseHandler(success, type, cmd, data): the status when the case was handled
    // centrally (a server alert, a failed connect or login), nothing when it was not.
    std::function<std::optional<ResponseStatus>(bool success, RtsResponseType type, const std::string& cmd,
                                                const std::string& data)>
        rtsResponseHandler;
    // ZentNetworkManager::NetworkErrorHandler(status, message): shows the real-time failure alert. Unset: the REST
    // client's hook for the same handler, so that both lanes reach one error routing.
    std::function<void(ResponseStatus status, const std::string& message)> networkErrorHandler;
    void NetworkErrorHandler(ResponseStatus status, const std::string& message) const;
    // ZentNetworkManager::GetLobbyData: fetch fresh lobby data (the lobby-connect request) and connect with it.
    std::function<void()> getLobbyData;
    // NotificationManager::NotifcationHandler(json, NotificationOrigin::Rts).
    std::function<void(const std::string& json)> notificationHandler;
    // StatusDialog::Hide.
    std::function<void()> hideStatusDialog;

    // BonusRewardManager: the hourly-bonus info = BonusInfo::Parse(text), and the daily-bonus-enabled flag.
    std::function<void(const std::string& bonusJson)> parseHourlyBonus;
    std::function<void(bool enabled)> setDailyBonusEnabled;
    // UserInfo::ToJson(text): the session's user record.
    std::function<void(const std::string& userInfoJson)> parseUserInfo;
};

} // namespace hv
