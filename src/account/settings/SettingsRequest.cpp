#include "account/settings/SettingsRequest.h"
#include "base/Json.h"
#include "messages/ServerCall.h"

namespace hv {

namespace {

std::shared_ptr<HttpRefactoring::AuthRequest> Post(URIList key, HTTPResponseDelegate callback) {
    return HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, key, std::move(callback),
                                                       HttpRequestPriority::DEFAULT);
}

} // namespace

void SettingsRequest::SendSwitchChange(const SettingReqParameter& parameter, Ref<Component> screen,
                                       std::function<void(const HTTPResponse&)> listener) {
    auto answer = [screen, listener = std::move(listener)](const HTTPResponse& response) {
        if (screen) listener(response);
    };
    CreateSetUserSettingsRequest(parameter, ServerCall::Busy(HTTPResponseDelegate::Function(std::move(answer))))
        ->SendReq();
}

const char* SettingsRequest::KeyOf(RequestParameterType type) {
    switch (type) {
    case RequestParameterType::Sound:
        return "sound";
    case RequestParameterType::Email:
        return "en";
    case RequestParameterType::LEmail:
        return "lemail";
    case RequestParameterType::PushNotification:
        return "pn";
    case RequestParameterType::PlayerName:
        return "pln";
    case RequestParameterType::Language:
        return "language";
    case RequestParameterType::None:
        break;
    }
    return "";
}

std::shared_ptr<HTTPRequest> SettingsRequest::CreateSettingMenuLinksRequest(HTTPResponseDelegate callback) {
    auto request = Post(URIList::SETTINGS, std::move(callback));
    request->AddData(Json::MakeObject());
    return request;
}

std::shared_ptr<HTTPRequest> SettingsRequest::CreateSetUserSettingsRequest(const SettingReqParameter& parameter,
                                                                           HTTPResponseDelegate callback) {
    auto request = Post(URIList::SET_USER_INFO, std::move(callback));
    Json body = Json::MakeObject();
    if (const char* key = KeyOf(parameter.type); *key) body.SetText(key, parameter.value);
    request->AddData(body);
    return request;
}

std::shared_ptr<HTTPRequest> SettingsRequest::CreateSelfExclusionRequest(HTTPResponseDelegate callback,
                                                                         const std::string& timeType,
                                                                         const std::string& timeValue) {
    auto request = Post(URIList::SELF_EXCLUSION, std::move(callback));
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
    Json body = Json::MakeObject();
    body.SetText("type", timeType).SetText("value", timeValue);
    request->AddData(body);
    return request;
}

std::shared_ptr<HTTPRequest> SettingsRequest::CreateCloseRealMoneyAccountRequest(HTTPResponseDelegate callback) {
    auto request = Post(URIList::CLOSE_RMG_ACCOUNT, std::move(callback));
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ZentTocken});
    request->AddData(Json::MakeObject());
    return request;
}

std::shared_ptr<HTTPRequest> SettingsRequest::GetDeviceCode(HTTPResponseDelegate callback) {
    return HttpRefactoring::AuthRequest::CreateRequest(RequestType::GET, URIList::GET_DEVICE_OTP, std::move(callback),
                                                       HttpRequestPriority::DEFAULT);
}

std::shared_ptr<HTTPRequest> SettingsRequest::CreatePasswordManagementRequest(const std::string& userName,
                                                                              const std::string& email,
                                                                              const std::string& curPassword,
                                                                              const std::string& newPassword,
                                                                              HTTPResponseDelegate callback) {
    auto request = Post(URIList::CHANGE_PASSWORD, std::move(callback));
    Json body = Json::MakeObject();
    if (!userName.empty()) body.SetText("username", userName);
    if (!email.empty()) body.SetText("useremail", email);
    Json credential = Json::MakeObject();
    credential.SetText("type", "password").SetText("value", curPassword).SetText("newpwd", newPassword);
    Json list = Json::MakeArray();
    list.Push(credential);
    body.Set("credential", list);
    request->AddData(body);
    return request;
}

std::shared_ptr<SettingsMenuLinksResponse> SettingsMenuLinksResponse::Parse(const std::string& text) {
    Json node = Json::Parse(text);
    if (!node.HasMembers()) return nullptr;
    auto links = std::make_shared<SettingsMenuLinksResponse>();
    links->WriteReview = node["pturl"].Text();
    links->LikeOnFb = node["fburl"].Text();
    links->RecommendGorvik = node["ptrurl"].Text();
    links->EmailNotification = node.Has("en") && node["en"].Bool();
    links->PushNotification = node.Has("pn") && node["pn"].Bool();
    return links;
}

} // namespace hv
