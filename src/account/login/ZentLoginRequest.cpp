#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPRequestData.h"
#include "net/rts/RtsManager.h"

namespace hv {

namespace {

void SetIfGiven(Json& body, const char* key, const std::string& value) {
    if (!value.empty()) body.SetText(key, value);
}

Json Credential(const char* type, const std::string& value) {
    Json item = Json::MakeObject();
    item.SetText("type", type).SetText("value", value);
    Json list = Json::MakeArray();
    list.Push(item);
    return list;
}

std::string LowerFlag(bool value) { return value ? "true" : "false"; }

constexpr const char* kGuestProvider = "GUST";

/// A signed-in guest leaves its session (keeping the stored tokens, which prove the guest to the conversion) and
/// opens a view of the sign-in scene that finishes the new account.
bool StartConversion(const ViewID& view) {
    if (!AuthService::IsSessionActive() || AuthService::Provider() != kGuestProvider) return false;
    AuthService::ConvertUser();
    AuthService::ClearSession(false, false);
    ViewController::pInstance()->LoadView(
        &view, {ViewLoadProperty::ViewSwitchData(Value(std::string(ZentLoginRequest::kProvider)))});
    return true;
}

} // namespace

std::shared_ptr<ZentLoginRequest> ZentLoginRequest::CreateRequest(bool init) {
    auto request = std::make_shared<ZentLoginRequest>();
    if (init) request->Init();
    return request;
}

void ZentLoginRequest::AddCommonKeys(bool withAuthToken, bool withPushToken) {
    AddDeviceKeys();
    if (withAuthToken && AuthService::IsAuthTockenAvailable())
        AddData(std::vector<HTTPParamKey>{HTTPParamKey::AuthTocken});
    if (withPushToken) AddData(std::vector<HttpRequestParameter>{HTTPRequestData::PushNotificationToken()});
}

void ZentLoginRequest::Send(URIList key, const Json& custom) {
    mRequestMethodKey = key;
    AddData(custom);
    AuthService::Instance().SendAuthRequest(std::static_pointer_cast<LoginRequest>(shared_from_this()));
}

void ZentLoginRequest::SignUp(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddCommonKeys(true, true);
    AddData(std::vector<HttpRequestParameter>{CampaignCode()});
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "username", credentials->UserName());
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    if (!credentials->Password().empty()) custom.Set("credential", Credential("password", credentials->Password()));
    SetIfGiven(custom, "cid", credentials->CouponId());
    SetIfGiven(custom, "dob", credentials->Dob());
    custom.SetText("zip", credentials->Zip());
    Send(AuthService::IsProcessingUserConversion ? URIList::CONVERT_GUEST_TO_REGISTER_USER : URIList::USER_SIGNUP,
         custom);
}

void ZentLoginRequest::Login(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    bool converting = AuthService::IsProcessingUserConversion;
    AddCommonKeys(true, true);
    if (!converting) AddData(std::vector<HttpRequestParameter>{CampaignCode()});
    AddTransactionData();
    Json custom = Json::MakeObject();
    std::string tos = credentials->TOS();
    for (char& c : tos)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    custom.SetText("tos", tos);
    SetIfGiven(custom, "username", credentials->UserName());
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    if (credentials->EmailUserLoginType() != EmailLoginType::None)
        custom.SetText("migrateHvUser", LowerFlag(credentials->EmailUserLoginType() == EmailLoginType::Migrate));
    if (!credentials->Password().empty()) custom.Set("credential", Credential("password", credentials->Password()));
    custom.SetText("checkEmail", LowerFlag(credentials->CheckEmail()));
    Send(converting ? URIList::CONVERT_GUEST_TO_REGISTER_USER : URIList::USER_SIGNIN, custom);
}

void ZentLoginRequest::VerifyOTP(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddCommonKeys(true, true);
    AddTransactionData();
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    if (!credentials->Otp().empty())
        custom.Set("credential", Credential("otp", credentials->Otp()));
    else if (!credentials->Password().empty())
        custom.Set("credential", Credential("password", credentials->Password()));
    Send(URIList::VERIFY_OTP, custom);
}

void ZentLoginRequest::ResendOtp(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddCommonKeys(true, false);
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    Send(URIList::RESEND_OTP, custom);
}

void ZentLoginRequest::ActivateLater(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddCommonKeys(false, true);
    AddTransactionData();
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    Send(URIList::USER_ACCOUNT_ACTIVATE_LATER, custom);
}

void ZentLoginRequest::EmailUpdate(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddCommonKeys(false, false);
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    SetIfGiven(custom, "olduseremail", credentials->OldUserEmail());
    custom.SetText("checkEmail", LowerFlag(credentials->CheckEmail()));
    Send(URIList::EMAIL_UPDATE, custom);
}

void ZentLoginRequest::ForgotPassword(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddData(std::vector<HTTPParamKey>{HTTPParamKey::AuthTocken, HTTPParamKey::ClientIdentity});
    AddData(std::vector<HttpRequestParameter>{HTTPRequestData::Udid(), HTTPRequestData::AppIdentity()});
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    Send(URIList::FORGOT_PASSWORD, custom);
}

void ZentLoginRequest::ChangePassword(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
    Json custom = Json::MakeObject();
    if (!credentials->Password().empty() && !credentials->OldPassword().empty()) {
        Json list = Credential("password", credentials->Password());
        Json old = Json::MakeObject();
        old.SetText("type", "oldpassword").SetText("value", credentials->OldPassword());
        list.Push(old);
        custom.Set("credential", list);
    }
    Send(URIList::CHANGE_PASSWORD, custom);
}

bool ZentLoginRequest::ActivateUser() {
    if (!AuthService::IsSessionActive() || AuthService::Provider().empty()) return false;
    UserAuthenticate()->SendReq();
    return true;
}

std::shared_ptr<ZentLoginRequest> ZentLoginRequest::UserAuthenticate() {
    StatusDialog::Show();
    auto request = CreateRequest(false);
    request->mRequestMethodKey = URIList::USER_ACCOUNT_ACTIVATE_NOW;
    request->Initialize(RequestType::GET,
                        HTTPResponseDelegate::Function(&ZentLoginRequest::UserAuthenticateResponseListener), {},
                        HttpRequestPriority::DEFAULT);
    return request;
}

void ZentLoginRequest::IAmNewChips(HTTPResponseDelegate callback) {
    mRequestMethodKey = URIList::IM_NEW_CHIPS;
    AddCommonKeys(false, false);
    SetCallback(std::move(callback));
    SendReq();
}

void ZentLoginRequest::UserAuthenticateResponseListener(const HTTPResponse& response) {
    const auto& alert = response.alertinfo;
    if (response.responseStatus != ResponseStatus::Fail || !alert || !alert->message ||
        alert->message->Code != AlertMessageCode::OTP_SENT) {
        StatusDialog::Hide();
        return;
    }
    AuthService::ClearSession(false, false);
    UserProperty::OtpViewStatus(OTPViewState::FORCE_ACTIVATE);
    UserProperty::OTPMessage(alert->message->Value);
    UserProperty::UserEmail(alert->message->Email);
    ViewController::pInstance()->LoadView(&ZENTGameState::Login().AgeVerificationForm,
                                          {ViewLoadProperty::ViewSwitchData(Value(std::string(kProvider)))});
}

bool ZentLoginRequest::ConvertUser() { return StartConversion(ZENTGameState::Login().ZENTSignup); }
bool ZentLoginRequest::ConvertUserHVSignin() { return StartConversion(ZENTGameState::Login().SignIn); }

std::shared_ptr<HttpRefactoring::AuthRequest>
ZentLoginRequest::ConnectFB(const std::string& token, HTTPResponseDelegate responseCB, bool useFbProfile) {
    auto request = AuthRequest::CreateRequest(RequestType::POST, URIList::CONNECT_FB, std::move(responseCB),
                                              HttpRequestPriority::DEFAULT);
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ClientIdentity, HTTPParamKey::Skin});
    request->AddData(std::vector<HttpRequestParameter>{HTTPRequestData::AppIdentity(), {"provider", kProvider}});
    Json custom = Json::MakeObject();
    custom.Set("credential", Credential("token", token)).SetText("useFBProfile", useFbProfile ? "True" : "False");
    request->AddData(custom);
    return request;
}

} // namespace hv
