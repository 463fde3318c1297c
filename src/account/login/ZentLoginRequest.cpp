#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "net/HTTPRequestData.h"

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

} // namespace

std::shared_ptr<ZentLoginRequest> ZentLoginRequest::CreateRequest(bool init) {
    auto request = std::make_shared<ZentLoginRequest>();
    if (init) request->Init();
    return request;
}

void ZentLoginRequest::AddCommonKeys(bool withPushToken) {
    std::vector<HTTPParamKey> keys{HTTPParamKey::ClientIdentity};
    if (AuthService::IsAuthTockenAvailable()) keys.push_back(HTTPParamKey::AuthTocken);
    AddData(keys);
    std::vector<HttpRequestParameter> fixed{HTTPRequestData::Udid(), HTTPRequestData::AppIdentity(),
                                            HTTPRequestData::AppVersion()};
    if (withPushToken) fixed.push_back(HTTPRequestData::PushNotificationToken());
    AddData(fixed);
}

void ZentLoginRequest::Send(URIList key, const Json& custom) {
    mRequestMethodKey = key;
    AddData(custom);
    AuthService::Instance().SendAuthRequest(std::static_pointer_cast<LoginRequest>(shared_from_this()));
}

void ZentLoginRequest::SignUp(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    AddCommonKeys(true);
    AddData(std::vector<HttpRequestParameter>{HTTPRequestData::CampaignCode()});
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "username", credentials->UserName());
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    if (!credentials->Password().empty()) custom.Set("credential", Credential("password", credentials->Password()));
    SetIfGiven(custom, "cid", credentials->CouponId());
    SetIfGiven(custom, "dob", credentials->Dob());
    custom.SetText("zip", credentials->Zip());
    custom.SetText("tos", LowerFlag(credentials->TOS() == "true" || credentials->TOS() == "True"));
    Send(AuthService::IsProcessingUserConversion ? URIList::CONVERT_GUEST_TO_REGISTER_USER : URIList::USER_SIGNUP,
         custom);
}

void ZentLoginRequest::Login(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    mRequestCallback = handler;
    bool converting = AuthService::IsProcessingUserConversion;
    AddCommonKeys(true);
    if (!converting) AddData(std::vector<HttpRequestParameter>{HTTPRequestData::CampaignCode()});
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
    AddCommonKeys(true);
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
    AddCommonKeys(false);
    Json custom = Json::MakeObject();
    SetIfGiven(custom, "useremail", credentials->UserEmail());
    Send(URIList::RESEND_OTP, custom);
}

} // namespace hv
