#pragma once
// The facade through which the client uses the real-time server, and the dispatcher of every real-time result.
//
// The dispatcher RtsCallBack spreads the login's lobby data over the client's stores, hands pushed notifications to
// the notification manager, sends errors to the central error routing and tells the session service about connects
// and logins. Other extension answers and chat or room events go to the general and chat listeners when set.
#include "net/rts/RtsResponseType.h"

#include <memory>
#include <string>

namespace hv {

class RtsManager;
struct RtsData;

class RtsRequest {
public:
    explicit RtsRequest(RtsManager& manager) : mRtsManger(manager) {}

    // Listeners are held weakly: one that is gone is not called.
    void SetAuthLisner(const std::shared_ptr<IRtsResponseListner>& listener);
    void RemoveAuthLisner() { mAuthServiceListner.reset(); }
    void SetResponseListner(const std::shared_ptr<IRtsResponseListner>& listener) { mListner = listener; }
    void SetChatListner(const std::shared_ptr<IRtsResponseListner>& listener) { mChatListner = listener; }

    void ConnectRts(const std::string& ip, int port, bool autoLogin, bool doForceReconnect);
    void Logout();
    void RetryWithExistingParams(bool doAlertUser);
    void ConnectionFailed(const std::string& errorMsg);
    void SendRtsAsyncResponse(bool success, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg);
    void UpdateUserVariables(const std::string& name, const std::string& avatarurl, const std::string& scrollviewname);
    void CleanData();

    /// Sends a game request at once when connected to its server; otherwise parks it and connects there first.
    void GameJoin(const RtsData& data);

    void RtsCallBack(bool succuss, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg);

    /// The key-value object of an extension request: {requestType: json}.
    static Json ToRtsObject(const std::string& requestType, const std::string& json);
    /// Spreads the lobby block "ld" and the user block of a login's lobby JSON over the client's stores.
    static void ApplyLobbyData(const Json& lobby);

private:
    void LoginAnswer(const RtsEvent& evt, const std::string& errorMsg);
    void ExtensionAnswer(const RtsEvent& evt, const std::string& errorMsg);
    void LoginFailed(const RtsEvent& evt, const std::string& errorMsg);
    void ChatEvent(RtsResponseType type, const RtsEvent& evt);
    void CommonEnd(bool success, RtsResponseType type, const std::string& errorMsg);
    void SendParked();
    void ForgetParked();
    void Park(const std::string& server, int port, const std::string& json, const std::string& requestType,
              const std::string& extension);
    RtsServerCallBack Dispatcher();

    RtsManager& mRtsManger;
    bool mDoForceReconnect = false;
    std::string mGameJSONData;
    std::string mGameRequestType;
    std::string mExtensionType;
    bool mIsReconnecting = false;
    std::weak_ptr<IRtsResponseListner> mListner;
    std::weak_ptr<IRtsResponseListner> mChatListner;
    std::weak_ptr<IRtsResponseListner> mAuthServiceListner;
};

} // namespace hv
