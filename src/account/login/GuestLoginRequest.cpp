/*
 * Builds two requests for guest accounts. SignUp assembles the sign-in on this object and hands it
 * to AuthService, while AttachEmail only prepares a separate request and returns it for the caller
 * to send.
 */
#include "account/login/GuestLoginRequest.h"
#include "account/session/AuthService.h"
#include "net/HTTPRequestData.h"
#include <algorithm>
#include <cctype>

namespace hv {

namespace {
std::string Lower(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for the negative values a plain
    // char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
} // namespace

std::shared_ptr<GuestLoginRequest> GuestLoginRequest::CreateRequest() {
    auto request = std::make_shared<GuestLoginRequest>();
    request->Init();
    return request;
}

void GuestLoginRequest::SignUp(LoginCredentialsRef credentials, LoginHandlerRef handler) {
    if (!credentials) return;
    // Stored before sending, because RequestCallback is how the handler is found when the answer
    // arrives.
    mRequestCallback = handler;
    mRequestMethodKey = URIList::USER_SIGNIN;
    AddDeviceKeys();
    AddData(std::vector<HttpRequestParameter>{HTTPRequestData::PushNotificationToken(), CampaignCode()});
    AddTransactionData();
    AuthService::CancelUserConversion();
    Json custom = Json::MakeObject();
    // The credentials classes spell consent as "true" or "True"; both are sent as "true". The
    // checkEmail flag keeps its capital letter.
    custom.SetText("tos", Lower(credentials->TOS()))
        .SetText("checkEmail", credentials->CheckEmail() ? "True" : "False");
    AddData(custom);
    // shared_from_this needs an object already owned by a shared_ptr, so requests have to come
    // from CreateRequest and not from the stack.
    AuthService::Instance().SendAuthRequest(std::static_pointer_cast<LoginRequest>(shared_from_this()));
}

std::shared_ptr<HttpRefactoring::AuthRequest> GuestLoginRequest::AttachEmail(const std::string& email,
                                                                             HTTPResponseDelegate responseCB) {
    auto request = AuthRequest::CreateRequest(RequestType::POST, URIList::ATTACH_EMAIL, std::move(responseCB),
                                              HttpRequestPriority::DEFAULT);
    request->AddData(std::vector<HttpRequestParameter>{HTTPRequestData::Udid(), HTTPRequestData::AppIdentity(),
                                                       HTTPRequestData::AppVersion(),
                                                       HTTPRequestData::PushNotificationToken()});
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ClientIdentity, HTTPParamKey::Skin});
    request->AddData(std::vector<HttpRequestParameter>{{"provider", kProvider}});
    Json custom = Json::MakeObject();
    // An empty address is left out of the body instead of being sent as an empty field.
    if (!email.empty()) custom.SetText("useremail", email);
    request->AddData(custom);
    return request;
}

} // namespace hv
