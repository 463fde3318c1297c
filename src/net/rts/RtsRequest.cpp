/*
 * Turns lobby operations into calls on the connection manager and routes the answers to listeners.
 * Connecting raises the shared RtsManager::IsBusy flag, and the manager reports back through
 * Dispatcher() into RtsCallBack, which picks a handler by response type. Handlers usually offer
 * the result to the central error routing first and address a listener themselves only when it
 * declines. A game request for another server is parked as three strings while the connection is
 * rebuilt with automatic login; the login answer then sends it, and the next successful extension
 * answer discards it.
 */
#include "net/rts/RtsRequest.h"
#include "app/core/ServerAmount.h"

#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "net/rts/RtsLog.h"
#include "net/rts/RtsManager.h"
#include "net/rts/RtsNeighbours.h"
#include "net/rts/RtsRecords.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <optional>

namespace hv {

namespace {

constexpr const char* kChannel = "Rts";
// Placeholder passed where an answer has no command or message. It is ordinary text of four
// letters, so a listener testing for an empty string will not detect it.
constexpr const char* kNull = "Null";
constexpr const char* kBusy = "Rts Server Is Busy";

// An empty result means that the case was not handled centrally and the caller must finish it. An
// unset hook gives the same result, so callers need no separate test.
std::optional<ResponseStatus> RtsResponseHandler(bool success, RtsResponseType type, const std::string& cmd,
                                                 const std::string& data) {
    const auto& handler = RtsNeighbours::Get().rtsResponseHandler;
    if (!handler) return std::nullopt;
    return handler(success, type, cmd, data);
}

/// A payload that travels as JSON text or as a nested object.
std::string PayloadText(const Json& payload) {
    // Absent and null payloads become empty text. A string payload yields its content without
    // another layer of quoting, while an object is serialised, so both forms end up as the same
    // kind of JSON text.
    if (payload.IsAbsent() || payload.IsNull()) return {};
    return payload.IsString() ? payload.Text() : payload.Dump();
}

void Tell(const std::weak_ptr<IRtsResponseListner>& weak, ResponseStatus status, RtsResponseType type,
          const std::string& cmd, const Json& data, const std::string& errorMsg) {
    // The lock keeps the listener alive for the length of the call; one that has already gone is
    // skipped silently.
    if (auto listener = weak.lock()) listener->RtsResponse(status, type, cmd, data, errorMsg);
}

std::string Upper(std::string text) {
    // Going through unsigned char matters: std::toupper has undefined behaviour for negative
    // values other than EOF, which a plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

} // namespace

// Numeric ids are written as text, so chatUserID 7 becomes "7". The user and room objects are not
// written; a listener receiving this JSON sees only the fields set here and Data when present.
Json ChatData::ToJson() const {
    Json json = Json::MakeObject();
    json.SetText("Type", Type == ChatType::Public ? "Public" : "Private")
        .SetText("Sender", Sender)
        .SetText("Message", Message)
        .SetText("chatUserID", std::to_string(chatUserID))
        .SetText("chatUserName", chatUserName)
        .SetText("chatRoomID", std::to_string(chatRoomID))
        .SetText("chatRoomName", chatRoomName)
        .SetText("chatAvatarURL", chatAvatarURL)
        .SetText("scrollviewName", scrollviewName);
    if (Data.IsPresent()) json.Set("Data", Data);
    return json;
}

void RtsRequest::SetAuthLisner(const std::shared_ptr<IRtsResponseListner>& listener) {
    RtsLog("[Rts SetListner] : Auth Service Lisner {}", listener ? "set" : "Null");
    // Held weakly, so the caller must keep the listener alive. Passing null detaches the current
    // one, which also changes where LoginAnswer ends.
    mAuthServiceListner = listener;
}

RtsServerCallBack RtsRequest::Dispatcher() {
    // Captures this without owning it, so the returned call-back must not be invoked after this
    // object is destroyed.
    return [this](bool success, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg) {
        RtsCallBack(success, type, evt, errorMsg);
    };
}

Json RtsRequest::ToRtsObject(const std::string& requestType, const std::string& json) {
    Json object = Json::MakeObject();
    // The request travels as a string under its key, not as a nested object: key GameJoinReq with
    // text {"a":1} gives {"GameJoinReq":"{\"a\":1}"}.
    object.SetText(requestType, json);
    return object;
}

// ---- Operations

void RtsRequest::ConnectRts(const std::string& ip, int port, bool autoLogin, bool doForceReconnect) {
    // A refused call tells both listeners and leaves the running operation's state untouched.
    if (RtsManager::IsBusy) {
        Tell(mAuthServiceListner, ResponseStatus::RtsBusy, RtsResponseType::Connect, kNull, Json(), kBusy);
        Tell(mListner, ResponseStatus::RtsBusy, RtsResponseType::Connect, kNull, Json(), kBusy);
        return;
    }
    // Tested before the busy flag is raised, so a rejected address does not block later requests.
    if (ip.empty() || port == 0) {
        // Names the current connection, not the requested one.
        std::string message = "Invalid lobby server || Current Ip: " + mRtsManger.CurrentServerIp() +
                              " || Current Port: " + std::to_string(mRtsManger.CurrentServerPort());
        RtsNeighbours::Get().NetworkErrorHandler(ResponseStatus::InvalidCredentials, message);
        Tell(mAuthServiceListner, ResponseStatus::InvalidCredentials, RtsResponseType::Connect, kNull, Json(), message);
        return;
    }
    // An explicit connect counts as a fresh session; with this flag left set, LoginAnswer would
    // report Reconnected instead of Success.
    mIsReconnecting = false;
    // Raised before the call so that an answer arriving from inside ConnectRts can lower it
    // without being overwritten afterwards.
    RtsManager::IsBusy = true;
    try {
        mRtsManger.ConnectRts(ip, port, autoLogin, doForceReconnect, Dispatcher());
    } catch (const std::exception& error) {
        LogWarning(kChannel, "[RtsRequest | ConnectRts ] {}", error.what());
    }
}

void RtsRequest::Logout() {
    if (RtsManager::IsRtsConnected() && RtsManager::IsRtsLoggedIn()) {
        RtsManager::IsBusy = true;
        mRtsManger.Logout(Dispatcher());
        mRtsManger.DisconnectRts(nullptr, false);
    } else {
        mRtsManger.ClearRts();
    }
    // Otherwise a request parked before the log-out could still be sent by SendParked after a
    // later login.
    ForgetParked();
    mIsReconnecting = false;
}

void RtsRequest::RetryWithExistingParams(bool doAlertUser) {
    if (RtsNeighbours::Get().setRetryState) RtsNeighbours::Get().setRetryState();
    // An active game forces the user alert on, whatever the caller asked for.
    mRtsManger.RetryConnection(Dispatcher(), doAlertUser || RtsNeighbours::Get().isGameActive);
}

// Feeds a locally detected failure through the same dispatcher as the manager's own reports, which
// drops the parked request and asks for fresh lobby data.
void RtsRequest::ConnectionFailed(const std::string& errorMsg) {
    RtsCallBack(false, RtsResponseType::ConnectionFaileure, RtsEvent(), errorMsg);
}

void RtsRequest::SendRtsAsyncResponse(bool success, RtsResponseType type, const RtsEvent& evt, const std::string&) {
    RtsCallBack(success, type, evt, "");
}

void RtsRequest::UpdateUserVariables(const std::string& name, const std::string& avatarurl,
                                     const std::string& scrollviewname) {
    mRtsManger.UpdateUserVariables(name, avatarurl, scrollviewname);
}

void RtsRequest::CleanData() {
    ForgetParked();
    mIsReconnecting = false;
}

void RtsRequest::GameJoin(const RtsData& data) {
    if (RtsManager::IsBusy) {
        Tell(mListner, ResponseStatus::RtsBusy, RtsResponseType::ExtensionRequest, kNull, Json(), kBusy);
        return;
    }
    Json payload = Json::MakeObject();
    payload.SetText("ZentToken", data.ZentTocken.empty() ? RtsNeighbours::Get().SessionToken() : data.ZentTocken)
        .SetText("userGameId", data.UserGameId)
        .SetText("version", data.Version);
    // The key is left out entirely for a game without a password, rather than sent empty.
    if (!data.Password.empty()) payload.SetText("np", data.Password);
    Park(data.ServerIp, data.ServerPort, payload.Dump(), RtsRequestType::Game::GAME_JOIN_REQ,
         RtsRequestType::Extension::METHOD_GAME_JOIN);
}

// Sends at once when the wanted server is the connected one; otherwise stores the request and
// reconnects, leaving LoginAnswer to send it.
void RtsRequest::Park(const std::string& server, int port, const std::string& json, const std::string& requestType,
                      const std::string& extension) {
    // An empty address or a port of zero or less means the current server, so ("", 0) stays on the
    // present connection. Otherwise only the address is compared.
    bool currentServer = server.empty() || port <= 0 || server == mRtsManger.CurrentServerIp();
    if (currentServer && RtsManager::IsRtsConnected()) {
        mRtsManger.SendExtensionMethod(extension, ToRtsObject(requestType, json), Dispatcher());
        return;
    }
    // All parked state is set before ConnectRts, because the dispatcher reads it when the connect
    // or login result arrives. The flag makes a failed connect fetch new lobby data instead of
    // taking the common ending.
    RtsManager::IsBusy = true;
    mDoForceReconnect = true;
    mGameJSONData = json;
    mGameRequestType = requestType;
    mExtensionType = extension;
    // Address and port fall back separately to the current ones. This serves a request aimed at
    // the current server while the connection is down.
    std::string ip = server.empty() ? mRtsManger.CurrentServerIp() : server;
    int target = port <= 0 ? mRtsManger.CurrentServerPort() : port;
    mRtsManger.ConnectRts(ip, target, true, true, Dispatcher());
}

void RtsRequest::ForgetParked() {
    mDoForceReconnect = false;
    mGameJSONData.clear();
    mGameRequestType.clear();
    mExtensionType.clear();
}

void RtsRequest::SendParked() {
    // The three strings are usable only together; if one is empty, nothing is sent and the
    // listener gets InvalidCredentials. Sending does not clear them: they stay until an extension
    // answer, a failure or a clean-up calls ForgetParked.
    if (mGameJSONData.empty() || mGameRequestType.empty() || mExtensionType.empty()) {
        std::string message = "JSON: " + mGameJSONData + "|| RequestType: " + mGameRequestType +
                              "|| Extension: " + mExtensionType + "|| Error : Invalid Data : RequestType";
        Tell(mListner, ResponseStatus::InvalidCredentials, RtsResponseType::ExtensionRequest, kNull, Json(), message);
        return;
    }
    mRtsManger.SendExtensionMethod(mExtensionType, ToRtsObject(mGameRequestType, mGameJSONData), Dispatcher());
}

// ---- The dispatcher

void RtsRequest::RtsCallBack(bool succuss, RtsResponseType type, const RtsEvent& evt, const std::string& errorMsg) {
    switch (type) {
    case RtsResponseType::Connect:
        // With a request parked, a failed connect is answered by fetching lobby data for a new
        // attempt, and the listener is not told. Without one it ends like other plain results.
        if (!succuss && mDoForceReconnect) {
            if (RtsNeighbours::Get().getLobbyData) RtsNeighbours::Get().getLobbyData();
            ForgetParked();
            return;
        }
        return CommonEnd(succuss, type, errorMsg);
    case RtsResponseType::Login:
        if (succuss) return LoginAnswer(evt, errorMsg);
        return LoginFailed(evt, errorMsg);
    case RtsResponseType::ExtensionResponse:
        if (succuss) return ExtensionAnswer(evt, errorMsg);
        return CommonEnd(succuss, type, errorMsg);
    case RtsResponseType::ConnectionFaileure:
        // Only a failure triggers the lobby re-fetch. The parked request is dropped first, so it
        // is not carried into the connection that the fetch leads to.
        if (succuss) return CommonEnd(succuss, type, errorMsg);
        ForgetParked();
        if (RtsNeighbours::Get().getLobbyData) RtsNeighbours::Get().getLobbyData();
        return;
    case RtsResponseType::Logout:
        if (!mListner.expired()) RtsLog("[RtsRequest] Logout");
        return;
    case RtsResponseType::PublicMessgeResponse:
    case RtsResponseType::PrivateMessgeResponse:
    case RtsResponseType::OnJoinRoomResponse:
    case RtsResponseType::OnUserEnterRoomResponse:
    case RtsResponseType::OnUserExitRoomResponse:
    case RtsResponseType::UserVariableUpdateResponse:
        if (succuss) return ChatEvent(type, evt);
        return CommonEnd(succuss, type, errorMsg);
    default:
        return CommonEnd(succuss, type, errorMsg);
    }
}

void RtsRequest::LoginFailed(const RtsEvent& evt, const std::string& errorMsg) {
    if (evt.IsObject() && evt.HasMembers()) {
        // The error routing always takes a failed login (the retry alert, state FAILED); nothing else follows.
        std::string error = evt["errorMessage"].IsString() ? evt["errorMessage"].Text() : std::string();
        RtsResponseHandler(false, RtsResponseType::Login, kNull, error);
        return;
    }
    // Reached when the failure event is not an object or has no members. Fresh lobby data is
    // requested only if a request was waiting on this login.
    if (mDoForceReconnect && RtsNeighbours::Get().getLobbyData) RtsNeighbours::Get().getLobbyData();
    CommonEnd(false, RtsResponseType::Login, errorMsg);
}

// Finishes results that need no handling of their own. The order differs by branch: when the
// routing declines, IsBusy is lowered first and the listener may start a request from its call;
// when the routing supplies a status, the flag falls last, so a GameJoin made inside that call is
// refused as busy.
void RtsRequest::CommonEnd(bool success, RtsResponseType type, const std::string& errorMsg) {
    std::optional<ResponseStatus> handled = RtsResponseHandler(success, type, kNull, "");
    if (!handled) {
        RtsManager::IsBusy = false;
        if (mListner.expired()) {
            RtsLog("[RtsRequest] No Listner Attached");
            return;
        }
        Tell(mListner, success ? ResponseStatus::Success : ResponseStatus::Fail, type, kNull, Json(), errorMsg);
        return;
    }
    Tell(mListner, *handled, type, kNull, Json(), errorMsg);
    RtsManager::IsBusy = false;
}

// Applies the lobby data, then ends in one of three ways, tested in order: a reconnect is reported
// as such, a live auth listener receives Success, and only without either is the parked request
// sent.
void RtsRequest::LoginAnswer(const RtsEvent& evt, const std::string& errorMsg) {
    RtsManager::IsBusy = false;
    // Lobby data may arrive as text or as an object; reducing it to text first lets one parse
    // serve both and gives the routing and LobbyData the same string.
    std::string lobbyText = PayloadText(evt["data"]["lobby"]);
    Json lobby = Json::Parse(lobbyText);
    const RtsNeighbours& neighbours = RtsNeighbours::Get();
    if (!ApplicationProperty::IgnoreRtsData())
        RtsLog("[RtsRequest] Type: Login || Status: Success || lobby: {} bytes || ErrorMsg: {}", lobbyText.size(),
               errorMsg);
    if (lobby.IsObject() && lobby.HasMembers()) {
        // A status from the routing means it took over the login: the data is neither stored nor
        // applied, and no listener is told from here.
        if (RtsResponseHandler(true, RtsResponseType::Login, kNull, lobbyText)) {
            if (neighbours.hideStatusDialog) neighbours.hideStatusDialog();
            return;
        }
        RtsManager::LobbyData = lobbyText;
        ApplyLobbyData(lobby);
        mRtsManger.UpdateUserVariables(PlayerPrefs::GetString(Constants::CHAT_CUR_USERNAME),
                                       Constants::GetS3Path(Constants::S3PATH::Avatar) +
                                           PlayerPrefs::GetString(Constants::CHAT_CUR_USERURL),
                                       "nic");
        Tell(mChatListner, ResponseStatus::Success, RtsResponseType::Login, kNull, Json(), kNull);
    }
    if (mIsReconnecting) {
        neighbours.NetworkErrorHandler(ResponseStatus::Reconnected, errorMsg);
        Tell(mListner, ResponseStatus::Reconnected, RtsResponseType::Login, kNull, Json(), errorMsg);
        mIsReconnecting = false;
        return;
    }
    if (auto listener = mAuthServiceListner.lock()) {
        listener->RtsResponse(ResponseStatus::Success, RtsResponseType::Login, kNull, Json(), kNull);
        return;
    }
    SendParked();
}

void RtsRequest::ExtensionAnswer(const RtsEvent& evt, const std::string& errorMsg) {
    // The answer ends the wait, so a later login must not send the parked request again.
    ForgetParked();
    std::string cmd = evt["cmd"].Text();
    Json response = evt["params"]["response"];
    // Lowered before the early return below, so an answer without a response still frees the
    // client for the next request.
    RtsManager::IsBusy = false;
    if (!response.IsPresent()) return;
    std::string json = PayloadText(response);
    const RtsNeighbours& neighbours = RtsNeighbours::Get();
    if (!ApplicationProperty::IgnoreRtsData())
        RtsLog("[RtsRequest] Listner :{}|| Type ExtensionResponse Success|| cmd: {}|| ErrorMsg:{}",
               mListner.expired() ? "Null " : "set", cmd, errorMsg);
    if (auto status = RtsResponseHandler(true, RtsResponseType::ExtensionResponse, cmd, json)) {
        // The listener gets the routing's status with the placeholder in place of the command, so
        // it cannot tell from this call which command was answered.
        Tell(mListner, *status, RtsResponseType::ExtensionResponse, kNull, Json::Parse(json), errorMsg);
        return;
    }
    // Notifications stop here even when no handler is set; the general listener does not receive
    // them as command answers.
    if (cmd == RtsRequestType::Extension::METHOD_NOTIFICATION) {
        if (neighbours.notificationHandler) neighbours.notificationHandler(json);
        return;
    }
    // Parsing the normalised text gives the listener the same structure whether the server sent a
    // string or a nested object.
    Tell(mListner, ResponseStatus::Success, RtsResponseType::ExtensionResponse, cmd, Json::Parse(json), kNull);
}

void RtsRequest::ChatEvent(RtsResponseType type, const RtsEvent& evt) {
    if (mChatListner.expired()) return;
    ChatData chat;
    // Everything except a private message is marked Public, including room joins, exits and
    // variable updates; listeners tell those apart by the response type passed alongside.
    chat.Type = type == RtsResponseType::PrivateMessgeResponse ? ChatType::Private : ChatType::Public;
    // Variables at the top level of the event take precedence; those stored under the user serve
    // when the event carries no such object.
    Json vars = evt["vars"].IsObject() ? evt["vars"] : evt["user"]["vars"];
    chat.Sender = evt["sender"].Text();
    chat.Message = evt["message"].Text();
    chat.chatUserName = vars["name"].Text();
    chat.chatAvatarURL = vars["url"].Text();
    chat.scrollviewName = vars["svname"].Text();
    chat.chatUserID = static_cast<int>(evt["user"]["id"].Int());
    chat.chatRoomID = static_cast<int>(evt["room"]["id"].Int());
    chat.chatRoomName = evt["room"]["name"].Text();
    chat.Data = evt["data"];
    chat.user = evt["user"];
    chat.room = evt["room"];
    Tell(mChatListner, ResponseStatus::Success, type, kNull, chat.ToJson(), kNull);
}

// ---- The login's lobby data

void RtsRequest::ApplyLobbyData(const Json& lobby) {
    const RtsNeighbours& neighbours = RtsNeighbours::Get();
    Json ld = lobby["ld"];
    if (ld.Has("menu")) RtsManager::SettingsData = ld.Dump();

    Json s3 = ld["s3uri"];
    // Pairs each server key with the static string it overwrites. A key missing from the answer
    // keeps its present value.
    const std::pair<const char*, std::string*> s3Keys[] = {
        {"domain", &Constants::S3_ROOT},
        {"path", &Constants::FOLDER_PATH},
        {"avatar", &Constants::METHOD_AVATAR},
        {"te", &Constants::METHOD_TROPHY},
        {"tp", &Constants::METHOD_TROPHY_PREVIEW},
        {"pl", &Constants::METHOD_PLAYER},
        {"marketing", &Constants::METHOD_MARKET},
        {"sprt", &Constants::METHOD_SPORTS},
        {"sppro", &Constants::METHOD_SPORTS_PROFILE},
        {"purchase", &Constants::METHOD_PURCHASE},
    };
    for (const auto& [key, constant] : s3Keys)
        if (s3[key].IsPresent()) *constant = s3[key].Text();
    for (const Json& entry : s3["tjp"].Elements()) {
        // Only the entry's key is upper-cased, so the sport name must already be in capitals: key
        // "nfl_home" matches "NFL" but not "nfl". The first match wins, and no match leaves the
        // jersey path unchanged.
        if (Upper(entry["key"].Text()).find(UserProperty::CurrentSportName()) == std::string::npos) continue;
        Constants::METHOD_JERSEY = entry["value"].Text();
        break;
    }

    Json bonus = ld["bonus"];
    // The presence of hourlyBonus is only the trigger; the handler receives the whole bonus
    // object.
    if (bonus.Has("hourlyBonus") && neighbours.parseHourlyBonus) neighbours.parseHourlyBonus(bonus.Dump());
    if (bonus.Has("dailyBonus") && neighbours.setDailyBonusEnabled)
        neighbours.setDailyBonusEnabled(bonus["dailyBonus"].Bool());
    if (ld["gucNotif"].Has("notif") && neighbours.notificationHandler)
        neighbours.notificationHandler(ld["gucNotif"].Dump());
    if (ld.Has("socialConf")) UserProperty::PlayForFunInfo = std::make_shared<RtsJsonRecord>(ld["socialConf"]);

    Json userInfo = lobby["userInfo"];
    if (userInfo.IsPresent()) {
        if (neighbours.parseUserInfo) neighbours.parseUserInfo(userInfo.Dump());
        Json profile = userInfo["profile"];
        if (profile.IsPresent()) {
            const std::string chips = profile["chips"]["balance"].Text();
            // A balance that ServerAmount does not accept leaves the stored one in place. Chips
            // keep the server's text, while coins store the converted value.
            if (ServerAmount::Chips(chips, "real-time lobby data")) UserProperty::ChipBalance = chips;
            if (auto coins = ServerAmount::Coins(profile["coins"]["balance"].Text(), "real-time lobby data"))
                UserProperty::LoyaltyChipBalance = *coins;
            if (profile["kxAttached"].IsPresent()) UserProperty::IsTrellisCardAttached(profile["kxAttached"].Bool());
            if (profile["kxRankName"].IsPresent()) UserProperty::TrellisCardRankName = profile["kxRankName"].Text();
        }
    }
    // A section without a rate resets the count: {"playerRating":{}} gives 0,
    // {"playerRating":{"rate":4}} gives 4, and no section at all keeps the old count.
    if (ld.Has("playerRating"))
        UserProperty::RateCount =
            ld["playerRating"].Has("rate") ? static_cast<int>(ld["playerRating"]["rate"].Int()) : 0;
    // The lobby is on unless switched off explicitly: {"info":{}} enables it, and a false
    // showBrixLobby disables it.
    if (ld.Has("info"))
        UserProperty::EnableBRIXLobby = !ld["info"].Has("showBrixLobby") || ld["info"]["showBrixLobby"].Bool();
}

} // namespace hv
