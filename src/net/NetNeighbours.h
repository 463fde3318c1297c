#pragma once
// What the REST client reads of its neighbours: the app's stored settings and service addresses, the session's
// tokens, the device, the network state and error routing, the alert queue, the location fix and the analytics
// collector. ALL CALLS OUT OF THE REST CLIENT GO THROUGH HERE: the client sits below those classes and cannot call
// them itself, so each owner points its member here at start-up.
//
// Set by their owners at start-up: the tokens and the pending purchase receipts (AuthService::Register), the
// reachability, the error routing and the alert-command router (ZentNetworkManager::Register), the network state
// (SessionNetwork), the alert queue (AlertDialog::ServeRestClient), the location fix and the analytics collector
// (MediaPlatform::WireNeighbours), the global leaderboard (the tournament code), the addresses and the device id
// (the launcher), and the push token (the push service, whenever its token changes).
//
// The values are defaults that serve the local back end; tests set them directly.
#include "base/Json.h"
#include "net/HTTPRequestTypes.h"
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class AlertDialogInfo;
struct HTTPDCLog;
struct HTTPResponse;
struct URIConfigItem;

struct NetNeighbours {
    static NetNeighbours& Get();
    /// Back to the defaults (tests, and signing out of everything).
    static void Reset();

    // ApplicationProperty: the service addresses, by service name ("Auth", "Log", "CasinoSlot", ...).
    std::map<std::string, std::string> serverUrls;
    std::string ServerUrl(const std::string& service) const;
    std::string AuthServerUrl() const { return ServerUrl("Auth"); }
    // ApplicationProperty: the edition and the device.
    std::string clientIdentity = "AND_SA";
    std::string skin = "HVQT";
    std::string appIdentity = "HVQT";
    std::string appVersion = "2.0.0.29";
    std::string udid;
    std::string pushToken;            // empty while push notifications are off
    bool enableDebug = false;         // ApplicationProperty::EnableDebug
    bool allowDataCollection = false; // ApplicationProperty::AllowDataCollection
    bool ignoreHttpData = false;      // ApplicationProperty::IgnoreHTTPData
    std::vector<HTTPRequestState> httpLogLevel{HTTPRequestState::Queued, HTTPRequestState::RequestSent,
                                               HTTPRequestState::ResponseRecived, HTTPRequestState::ResponseValidated,
                                               HTTPRequestState::Pending};
    // AuthService: the session's tokens.
    std::string zentToken;
    std::string authToken;

    /// Device reachability: a carrier data network or a local-area network ("WIFI", "MOB"); "NONC" for none.
    std::function<std::string()> networkKind;
    bool HasNetwork() const;
    /// ZentNetworkManager::NetworkState is FAILED: the sequential lane waits.
    std::function<bool()> networkFailed;
    /// ZentNetworkManager::NetworkErrorHandler: true when the case was handled centrally.
    std::function<bool(ResponseStatus, std::string& message, const std::string& data)> networkErrorHandler;
    /// ZentNetworkManager::AlertDialogActionListener: runs the pressed button's command of an alert the REST client
    /// made itself (a failed transfer's).
    std::function<void(const std::shared_ptr<AlertDialogInfo>&)> alertDialogActionListener;
    /// AlertDialog::Create(info, category). Answers a probe that tells whether the alert is still queued or shown,
    /// so that an alert dropped or gone with its scene does not hold traffic for good. Without a probe (or without
    /// this hook) the pump waits for the network to come back instead.
    std::function<std::function<bool()>(std::shared_ptr<AlertDialogInfo>, int category)> showAlert;
    /// ZentLocationManager::GetLocation: calls `done` with the location block {"geoInfo": {...}} (or an absent node)
    /// once the fix is there. Unset: requests go without a fix. ZentLocationManager::WireRestClient() sets it.
    std::function<void(const URIConfigItem&, std::function<void(Json geo, std::string status)> done)> getLocation;
    /// InAppPurchase::GetPendingTransactionInfo, each as TransactionInfo::ToJSON: nothing when no receipt waits.
    std::function<std::optional<std::vector<Json>>()> pendingTransactions;
    /// DataCollectionNotifier::LogHTTPObject.
    std::function<void(const HTTPDCLog&)> logHttpObject;
    /// SettingsRequest::CreateSetUserSettingsRequest with the `Sound` parameter, sent: `value` is "true" or
    /// "false", and `answer` hears how it went. Unset, a signed-in player's sound switch holds on this device only.
    std::function<void(const std::string& value, std::function<void(const HTTPResponse&)> answer)> sendSoundSetting;
    /// Opens the global leaderboard (the reel machines set it); unset, the command says it is not available yet.
    std::function<void()> openGlobalLeaderboard;
    /// Open the friends pop-up and the gift pop-up (the social screens set them); unset, the commands say they
    /// are not available yet.
    std::function<void()> openFriends;
    std::function<void()> openGifts;
    /// The daily goals and the VIP tier table, for the alert commands "DGOAL" and "VIP".
    std::function<void()> openDailyGoals;
    std::function<void()> openVipMatrix;
};

} // namespace hv
