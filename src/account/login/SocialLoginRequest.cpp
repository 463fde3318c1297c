/*
 * Builds and sends the sign-in requests of outside providers. For Facebook and Apple, Login keeps
 * the credentials source and the handler, starts the provider's plugin, and the plugin's listener
 * later fills in the request and sends it through AuthService. Google and Twitter have listeners
 * too, but the Login of their shared base answers at once with a failure. Refused or cancelled
 * plugin logins end in ReportCancelled, which tells the handler. Whether a guest is being
 * converted is a shared AuthService state that changes the address called, the data sent and the
 * alert shown.
 */
#include "account/login/SocialLoginRequest.h"
#include "account/session/AuthService.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPRequestData.h"
#include <stdexcept>

namespace hv {

namespace {

constexpr const char* kChannel = "account";
constexpr const char* kGuestProvider = "GUST";

// An empty string counts as blank too, since the search then finds nothing.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void SocialLoginRequest::SignUp(LoginCredentialsRef, LoginHandlerRef) {
    throw std::logic_error("a social sign-up is not implemented");
}

// Adds what the Facebook and Apple sign-ins have in common; the listeners add the user ID and
// tokens afterwards. A credentials source whose TOS() is "True" and whose CheckEmail() is false
// gives tos "true" and checkEmail "False": the first is lowered, the second keeps its capital.
// Without a source the values are "true" and "False".
void SocialLoginRequest::AddSignInKeys() {
    mRequestMethodKey =
        AuthService::IsProcessingUserConversion ? URIList::CONVERT_GUEST_TO_REGISTER_USER : URIList::USER_SIGNIN;
    AddDeviceKeys();
    // A conversion proves the guest with its stored auth token.
    if (AuthService::IsProcessingUserConversion) AddData(std::vector<HTTPParamKey>{HTTPParamKey::AuthTocken});
    AddData(std::vector<HttpRequestParameter>{HTTPRequestData::PushNotificationToken(), CampaignCode()});
    AddTransactionData();
    const ILoginCredentials* credentials = mLoginCredentials.Get();
    Json custom = Json::MakeObject();
    custom.SetText("tos", credentials ? Lower(credentials->TOS()) : "true")
        .SetText("checkEmail", credentials && credentials->CheckEmail() ? "True" : "False");
    AddData(custom);
}

// An empty message stands for a plain cancellation and gets the default text. During a guest
// conversion that case also gets an OK button carrying the GUEST_LOGIN command, while an explicit
// message gives a simple alert in both cases. If the handler no longer exists, nothing is
// reported.
void SocialLoginRequest::ReportCancelled(const std::string& message) {
    std::string text = message.empty() ? Engine::Get().GetTexts().Get("ERROR_LOGIN_CANCELLED") : message;
    std::shared_ptr<AlertDialogInfo> alert;
    if (AuthService::IsProcessingUserConversion && message.empty())
        alert = AlertDialogInfo::GetSimpleAlertWithActions(
            text, {}, {}, {AlertDialogAction(AlertButton::OK(), AlertButtonCommand::GUEST_LOGIN)});
    else
        alert = AlertDialogInfo::GetSimpleAlertDialog(text);
    if (auto* handler = mRequestCallback.Get()) handler->LoginResponse(LoginStatus::Failed, alert, nullptr);
}

void SocialLoginRequest::Send() {
    StatusDialog::Show();
    // shared_from_this works only on an object already owned by a shared_ptr, so requests must be
    // made through CreateRequest and not on the stack.
    AuthService::Instance().SendAuthRequest(std::static_pointer_cast<LoginRequest>(shared_from_this()));
}

// Only an active guest session can be converted; otherwise the method returns false and leaves
// session and view as they are. On success the session is cleared before the sign-up view loads,
// and that view receives the provider's name as its switch data.
bool SocialLoginRequest::StartConversion(const char* provider) {
    if (!AuthService::IsSessionActive() || AuthService::Provider() != kGuestProvider) {
        LogInfo(kChannel, "Only a guest can be converted: session active {}, provider {}",
                AuthService::IsSessionActive() ? "True" : "False", AuthService::Provider());
        return false;
    }
    AuthService::ConvertUser();
    AuthService::ClearSession(false, false);
    ViewController::pInstance()->LoadView(&ZENTGameState::Login().ZENTSignup,
                                          {ViewLoadProperty::ViewSwitchData(Value(std::string(provider)))});
    return true;
}

// Sends nothing. The handler is called with the failure before Login returns, so a caller must be
// ready for the answer inside its own call.
void SwitchedOffLoginRequest::Login(LoginCredentialsRef, LoginHandlerRef handler) {
    mRequestCallback = handler;
    auto alert = AlertDialogInfo::GetSimpleAlertDialog(Engine::Get().GetTexts().Get("ERR_HTTP_SERVER_LOGIN"));
    if (auto* target = mRequestCallback.Get()) target->LoginResponse(LoginStatus::Failed, alert, nullptr);
}

// The credentials function runs once, after the user ID is set and before sending. It is not kept,
// which is why the listeners can pass lambdas that capture their local variables by reference. The
// location is added only when there is one.
void SwitchedOffLoginRequest::SendSignIn(const std::string& userName, const std::function<void()>& credentials) {
    mRequestMethodKey = URIList::USER_SIGNIN;
    AddDeviceKeys();
    std::vector<HttpRequestParameter> fixed{HTTPRequestData::PushNotificationToken()};
    if (auto location = HTTPRequestData::GetGpsJson(mGps)) fixed.push_back(*location);
    AddData(fixed);
    AddTransactionData();
    SetUserID(userName);
    credentials();
    Send();
}

void SwitchedOffLoginRequest::ReportFailure(const char* failure, const ThirdPartyAuthPluginResponse* response) {
    LogInfo(kChannel, "{}", failure);
    ReportCancelled(response && response->Error ? response->Error->Message : std::string());
}

// ---- Google and Twitter ----

std::shared_ptr<GoogleLoginRequest> GoogleLoginRequest::CreateRequest() {
    auto request = std::make_shared<GoogleLoginRequest>();
    request->Init();
    return request;
}

// Success needs both the status code and an Authentication object. The e-mail address serves as
// the user ID here, whereas Twitter's listener uses the plugin's UserID and sends a secret with
// the token.
void GoogleLoginRequest::GooglePlusAuthResponseListener(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response) {
    if (!response || response->StatusCode != ThirdPartyAuthPluginResponse::kSuccess || !response->Authentication) {
        ReportFailure("Google Login Failed.", response.get());
        return;
    }
    const AuthPluginResponse& auth = *response->Authentication;
    SendSignIn(auth.Email, [&] { SetToken(auth.AccessToken); });
}

std::shared_ptr<TwitterLoginRequest> TwitterLoginRequest::CreateRequest() {
    auto request = std::make_shared<TwitterLoginRequest>();
    request->Init();
    return request;
}

void TwitterLoginRequest::TwitterAuthResponseListener(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response) {
    constexpr int kFirstPending = static_cast<int>(ZentAuthPluginStatusCode::APPROVED);
    constexpr int kLastPending = static_cast<int>(ZentAuthPluginStatusCode::INTERNAL_ACCOUNT_NOT_FOUND);
    // A missing response or a status from APPROVED to INTERNAL_ACCOUNT_NOT_FOUND, both included,
    // ends the call without telling the handler. The test relies on the order of the enumerators,
    // so a value added between these two would be ignored as well.
    if (!response || (response->StatusCode >= kFirstPending && response->StatusCode <= kLastPending)) return;
    if (response->StatusCode != ThirdPartyAuthPluginResponse::kSuccess || !response->Authentication) {
        ReportFailure("Twitter Login Failed.", response.get());
        return;
    }
    const AuthPluginResponse& auth = *response->Authentication;
    SendSignIn(auth.UserID, [&] { SetTokenWithSecret(auth.AccessToken, auth.Secret); });
}

// ---- Facebook ----

std::shared_ptr<FacebookLoginRequest> FacebookLoginRequest::CreateRequest() {
    auto request = std::make_shared<FacebookLoginRequest>();
    request->Init();
    return request;
}

void FacebookLoginRequest::StartPlugin() {
    auto self = std::static_pointer_cast<FacebookLoginRequest>(shared_from_this());
    // The callback is bound to a shared pointer to the request, not to a bare this, as the caller
    // may have dropped its own pointer by the time the plugin answers.
    FacebookAuthPlugin::Login(
        AuthPluginResult::Owned(self, &FacebookLoginRequest::ZentFacebookPluginAuthResponseListener));
}

void FacebookLoginRequest::Login(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    mLoginCredentials = credentials;
    mRequestCallback = handler;
    // Login and ConnectFb share one listener, and this flag tells it which of the two was started,
    // so it must be set before the plugin runs.
    IsFBConnect = false;
    StartPlugin();
}

void FacebookLoginRequest::ConnectFb(LoginCredentialsRef, LoginHandlerRef handler) {
    IsFBConnect = true;
    mRequestCallback = handler;
    StartPlugin();
}

// Replaces the whole stored set, so it holds one player's ID and token at a time. The listener
// below fills it after a fresh login and may use it for a later one.
void FacebookLoginRequest::SetFacebbokAthCredentials(const std::string& userID, const std::string& accessToken) {
    FacebookAuthPlugin::facebookAuthCredentials = {{"code", userID}, {"token", accessToken}};
}

void FacebookLoginRequest::ZentFacebookPluginAuthResponseListener(
    std::shared_ptr<ThirdPartyAuthPluginResponse> response) {
    LogInfo(kChannel, "[ZentFacebookPluginAuthResponseListener] response = ThirdPartyAuthPluginResponse");
    if (!response || response->StatusCode != ThirdPartyAuthPluginResponse::kSuccess) {
        ReportCancelled();
        return;
    }
    if (IsFBConnect) {
        // Connecting takes only the device keys; the push token, campaign, transaction and consent
        // data belong to a sign-in.
        mRequestMethodKey = URIList::CONNECT_FB;
        AddDeviceKeys();
    } else {
        AddSignInKeys();
    }
    const ILoginCredentials* credentials = mLoginCredentials.Get();
    auto& cached = FacebookAuthPlugin::facebookAuthCredentials;
    // Stored credentials are used only if the source asks for them and there are some, and they
    // are cleared after that one use. In other cases the plugin's answer is used and stored, so a
    // repeated sign-in can send the same ID and token again.
    if (credentials && credentials->cashAuthCredentials() && !cached.empty()) {
        SetUserID(cached["code"]);
        SetToken(cached["token"]);
        cached.clear();
    } else if (response->Authentication) {
        SetUserID(response->Authentication->UserID);
        SetToken(response->Authentication->AccessToken);
        SetFacebbokAthCredentials(response->Authentication->UserID, response->Authentication->AccessToken);
    }
    Send();
}

// ---- Apple ----

std::shared_ptr<AppleLoginRequest> AppleLoginRequest::CreateRequest() {
    auto request = std::make_shared<AppleLoginRequest>();
    request->Init();
    return request;
}

void AppleLoginRequest::Login(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    mLoginCredentials = credentials;
    mRequestCallback = handler;
    auto self = std::static_pointer_cast<AppleLoginRequest>(shared_from_this());
    AppleAuthPlugin::Login(AuthPluginResult::Owned(self, &AppleLoginRequest::AppleAuthResponseListener));
}

void AppleLoginRequest::AppleAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) {
    const auto* auth = response ? response->Authentication.get() : nullptr;
    // Apple's answer counts only with a success status and with both the authorization code and
    // the identity token not blank; a token made of spaces is refused like a missing one.
    bool accepted = auth && !IsBlank(auth->AuthorizationCode) && !IsBlank(auth->IdentityToken) &&
                    response->StatusCode == ThirdPartyAuthPluginResponse::kSuccess;
    if (!accepted) {
        LogInfo(kChannel, "/!\\ AppleLoginRequest [AppleAuthResponseListener] - Apple Login Failed.");
        // The plugin's own error text is passed on if there is one; an empty text makes
        // ReportCancelled use its default wording.
        ReportCancelled(response && response->Error ? response->Error->Message : std::string());
        return;
    }
    AddSignInKeys();
    const ILoginCredentials* credentials = mLoginCredentials.Get();
    if (credentials && credentials->cashAuthCredentials()) {
        // The stored credentials serve one request: they are copied into it and then dropped, so a
        // later sign-in cannot send them again. Unlike Facebook's listener, this one does not
        // store the fresh answer.
        if (auto cached = AppleAuthPlugin::appleAuthenticationCredentials) {
            SetUserID(cached->Email);
            SetAuthorizationCodeAndIdentityToken(cached->AuthorizationCode, cached->IdentityToken);
            AppleAuthPlugin::appleAuthenticationCredentials.reset();
        }
    } else {
        SetUserID(auth->Email);
        SetAuthorizationCodeAndIdentityToken(auth->AuthorizationCode, auth->IdentityToken);
    }
    Send();
}

} // namespace hv
