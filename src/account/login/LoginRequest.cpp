/*
 * Fills the request bodies of the sign-in and account operations. Init sets the method, priority
 * and common keys, the credential setters add what identifies the user, and the device,
 * transaction and campaign helpers supply the rest. The setters return false on blank input and
 * leave the body untouched, so a caller can stop before sending. The account operations defined
 * here only log, so a provider that offers one has to override it. The sign-out is built apart, as
 * a request type of its own with one retry.
 */
#include "account/login/LoginRequest.h"
#include "app/config/ApplicationProperty.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "net/HTTPRequestData.h"
#include <algorithm>
#include <cctype>

namespace hv {

namespace {

// An empty string counts as blank too, since all_of holds over no characters. The unsigned char
// parameter keeps bytes above 127, as in UTF-8 text, within the range isspace accepts.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

void NotImplemented() { LogInfo("account", "Not Implemented"); }

// One entry of the credential list: type "token" and value "abc" give an object with "type" set to
// "token" and "value" set to "abc".
Json CredentialItem(const char* type, const std::string& value) {
    Json item = Json::MakeObject();
    item.SetText("type", type).SetText("value", value);
    return item;
}

} // namespace

void LoginRequest::SignUp(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }
void LoginRequest::VerifyOTP(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }
void LoginRequest::ActivateLater(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }
void LoginRequest::ResendOtp(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }
void LoginRequest::EmailUpdate(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }
void LoginRequest::ForgotPassword(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }
void LoginRequest::ChangePassword(LoginCredentialsRef, LoginHandlerRef) { NotImplemented(); }

// ProviderJson calls the pure virtual Provider, so Init needs a fully constructed provider request
// and must not be called from this class's constructor.
void LoginRequest::Init() {
    Initialize(RequestType::POST, HttpRequestPriority::AUTH);
    AddData(std::vector<HTTPParamKey>{HTTPParamKey::Skin});
    AddData(std::vector<HttpRequestParameter>{ProviderJson()});
}

bool LoginRequest::SetUserID(const std::string& userID) {
    // The blank test does not trim: " ann " passes and is added with its spaces.
    if (IsBlank(userID)) return false;
    AddData(std::vector<HttpRequestParameter>{{"username", userID}});
    return true;
}

bool LoginRequest::SetCredential(const std::string& type, const std::string& value) {
    if (IsBlank(value)) return false;
    // The list is an array even for a single entry, the same shape that SetCredentialPair builds.
    Json list = Json::MakeArray();
    list.Push(CredentialItem(type.c_str(), value));
    Json body = Json::MakeObject();
    body.Set("credential", list);
    AddData(body);
    return true;
}

bool LoginRequest::SetToken(const std::string& token) { return SetCredential("token", token); }

bool LoginRequest::SetCredentialPair(const char* firstType, const std::string& first, const char* secondType,
                                     const std::string& second) {
    Json list = Json::MakeArray();
    // A blank half is left out and does not refuse the pair: token "t" with a blank secret gives a
    // list of one entry and true. Only two blank values give false.
    if (!IsBlank(first)) list.Push(CredentialItem(firstType, first));
    if (!IsBlank(second)) list.Push(CredentialItem(secondType, second));
    if (!list.HasMembers()) return false;
    Json body = Json::MakeObject();
    body.Set("credential", list);
    AddData(body);
    return true;
}

bool LoginRequest::SetTokenWithSecret(const std::string& token, const std::string& secret) {
    return SetCredentialPair("token", token, "secret", secret);
}

bool LoginRequest::SetAccessAndRefreshToken(const std::string& accessToken, const std::string& refreshToken) {
    return SetCredentialPair("token", accessToken, "rtoken", refreshToken);
}

bool LoginRequest::SetAuthorizationCodeAndIdentityToken(const std::string& authorizationCode,
                                                        const std::string& identityToken) {
    // The code goes first and the identity token second; either one alone is enough for the
    // request to be filled.
    return SetCredentialPair("code", authorizationCode, "idtoken", identityToken);
}

namespace {
/// The sign-out is sent once more when its answer is held back: a lost session's answer goes to the automatic
/// sign-in, and without a retry the sign-out would be dropped there, leaving the player signed in without a word.
class SignOutRequest final : public HttpRefactoring::AuthRequest {
public:
    explicit SignOutRequest(HTTPResponseDelegate responseCB) {
        mRequestMethodKey = URIList::USER_LOGOUT;
        Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::AUTH);
    }
    int RetryAttemptsCount() const override { return 1; }
};
} // namespace

std::shared_ptr<HttpRefactoring::AuthRequest> LoginRequest::Logout(HTTPResponseDelegate responseCB) {
    auto request = std::make_shared<SignOutRequest>(std::move(responseCB));
    request->AddData(Json::MakeObject());
    return request;
}

void LoginRequest::AddDeviceKeys() {
    AddData(std::vector<HTTPParamKey>{HTTPParamKey::ClientIdentity});
    AddData(std::vector<HttpRequestParameter>{HTTPRequestData::Udid(), HTTPRequestData::AppIdentity(),
                                              HTTPRequestData::AppVersion()});
}

void LoginRequest::AddTransactionData() {
    std::string block = GenerateTransactionData();
    // With nothing to report the block is empty and the body stays as it was.
    if (!block.empty()) AddDataText(block);
}

HttpRequestParameter LoginRequest::CampaignCode() {
    return {HTTPRequestData::CAMPAIN_CODE_KEY, ApplicationProperty::Campaign_Code()};
}

} // namespace hv
