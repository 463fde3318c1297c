#pragma once
// What a web sign-in hands back: a status (200 success, 800 failed or cancelled), the provider's credentials and an
// error. Built from the JSON of a native sign-in, or from the query of the app's call-back address.
#include "base/Json.h"
#include <map>
#include <memory>
#include <string>

namespace hv {

using AuthQuery = std::map<std::string, std::string, std::less<>>;

enum class ZentAuthPluginStatusCode {
    SUCCESS = 200,
    APPROVED = 201,
    PERMISSION_DENEAD = 202,
    APP_KEY_NOT_FOUND = 203,
    INTERNAL_ACCOUNT_NOT_FOUND = 204,
    FAILED = 800,
    CANCELED = 801,
    INIT_FAILED = 803
};

class AuthPluginResponse {
public:
    std::string AccessToken, RefreshToken, Secret, UserName, UserID, Email, ExpirationDate, ProfilePicture;
    std::string AuthorizationCode, IdentityToken;

    /// Nothing without a node (or for empty text); keys with empty values are skipped.
    static std::shared_ptr<AuthPluginResponse> Parse(const Json& node);
    static std::shared_ptr<AuthPluginResponse> Parse(const std::string& text);
    /// Always a record: "code", "id_token", "access_token", "user_id", "display_name", "email" when present.
    static std::shared_ptr<AuthPluginResponse> Parse(const AuthQuery& query);
};

class ErrorResponse {
public:
    std::string Message, Code;
    static std::shared_ptr<ErrorResponse> Parse(const Json& node);
    static std::shared_ptr<ErrorResponse> Parse(const std::string& text);
    /// "error" and "error_code"; nothing when neither is there.
    static std::shared_ptr<ErrorResponse> Parse(const AuthQuery& query);
};

class ThirdPartyAuthPluginResponse {
public:
    static constexpr int kSuccess = static_cast<int>(ZentAuthPluginStatusCode::SUCCESS);
    static constexpr int kFailed = static_cast<int>(ZentAuthPluginStatusCode::FAILED);

    int StatusCode = 0;
    std::shared_ptr<AuthPluginResponse> Authentication;
    std::shared_ptr<ErrorResponse> Error;
    std::string Provider;
    bool CancelWithNoError = false;

    /// Nothing for empty text.
    static std::shared_ptr<ThirdPartyAuthPluginResponse> Parse(const std::string& text);
    /// 800 with an error when the query names one, else 200; "lt" names the provider.
    static std::shared_ptr<ThirdPartyAuthPluginResponse> Parse(const AuthQuery* query);
};

} // namespace hv
