#pragma once
// The settings menu's requests: the menu itself, one user setting, a self exclusion, closing the real-money
// account, a device code and a password change. Each returns its request unsent; the caller sends it and reads
// the answer. Every value put into a body is text ("True"/"False" for switches).
#include "messages/ServerCall.h"
#include "net/AuthRequest.h"
#include <functional>
#include <memory>
#include <string>

namespace hv {

class SettingsRequest final : public HttpRefactoring::AuthRequest {
public:
    enum class RequestParameterType {
        None = 0,
        Sound = 1,
        Email = 2,
        LEmail = 3,
        PushNotification = 4,
        PlayerName = 5,
        Language = 6
    };
    struct SettingReqParameter {
        RequestParameterType type = RequestParameterType::None;
        std::string value;
    };

    /// The body key of a setting; empty for None.
    static const char* KeyOf(RequestParameterType type);

    static std::shared_ptr<HTTPRequest> CreateSettingMenuLinksRequest(HTTPResponseDelegate callback);
    static std::shared_ptr<HTTPRequest> CreateSetUserSettingsRequest(const SettingReqParameter& parameter,
                                                                     HTTPResponseDelegate callback);
    /// Sends a switch change with the busy dialog up until the answer. The answer goes to `listener` while
    /// `screen` lives.
    static void SendSwitchChange(const SettingReqParameter& parameter, Ref<Component> screen,
                                 std::function<void(const HTTPResponse&)> listener);
    static std::shared_ptr<HTTPRequest> CreateSelfExclusionRequest(HTTPResponseDelegate callback,
                                                                   const std::string& timeType,
                                                                   const std::string& timeValue);
    static std::shared_ptr<HTTPRequest> CreateCloseRealMoneyAccountRequest(HTTPResponseDelegate callback);
    static std::shared_ptr<HTTPRequest> GetDeviceCode(HTTPResponseDelegate callback);
    static std::shared_ptr<HTTPRequest> CreatePasswordManagementRequest(const std::string& userName,
                                                                        const std::string& email,
                                                                        const std::string& curPassword,
                                                                        const std::string& newPassword,
                                                                        HTTPResponseDelegate callback);
};

/// The links record of the settings service: review, social and recommendation pages, and two notice switches.
/// No screen reads it.
class SettingsMenuLinksResponse {
public:
    std::string WriteReview, LikeOnFb, RecommendGorvik;
    bool EmailNotification = false, PushNotification = false;
    static std::shared_ptr<SettingsMenuLinksResponse> Parse(const std::string& text);
};

} // namespace hv
