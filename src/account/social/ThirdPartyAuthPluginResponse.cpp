/*
 * Builds sign-in records from two kinds of input: JSON with nested "auth" and "error" nodes, and
 * the flat query of a call-back address. The JSON way takes the status as sent, while the query
 * way derives it from the presence of an error key. Absent parts become null pointers, except that
 * a query always yields a credentials record, even an empty one.
 */
#include "account/social/ThirdPartyAuthPluginResponse.h"

namespace hv {

namespace {

// Missing and empty values are treated alike: neither overwrites `into`.
void CopyIfGiven(const Json& node, const char* key, std::string& into) {
    std::string value = node[key].Text();
    if (!value.empty()) into = value;
}

// Returns a pointer so that a missing key (null) differs from a key with an empty value. It points
// into the query and is valid only as long as that map's entry.
const std::string* Find(const AuthQuery& query, const char* key) {
    auto it = query.find(key);
    return it == query.end() ? nullptr : &it->second;
}

// Unlike CopyIfGiven, a key that is present with an empty value does overwrite `into`.
void CopyIfPresent(const AuthQuery& query, const char* key, std::string& into) {
    if (const std::string* value = Find(query, key)) into = *value;
}

} // namespace

std::shared_ptr<AuthPluginResponse> AuthPluginResponse::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto auth = std::make_shared<AuthPluginResponse>();
    CopyIfGiven(node, "access_token", auth->AccessToken);
    CopyIfGiven(node, "refresh_token", auth->RefreshToken);
    CopyIfGiven(node, "authorization_code", auth->AuthorizationCode);
    CopyIfGiven(node, "identity_token", auth->IdentityToken);
    CopyIfGiven(node, "secret", auth->Secret);
    CopyIfGiven(node, "user_name", auth->UserName);
    CopyIfGiven(node, "user_id", auth->UserID);
    CopyIfGiven(node, "email", auth->Email);
    CopyIfGiven(node, "expiration_date", auth->ExpirationDate);
    CopyIfGiven(node, "profile_picture", auth->ProfilePicture);
    return auth;
}

std::shared_ptr<AuthPluginResponse> AuthPluginResponse::Parse(const std::string& text) {
    return text.empty() ? nullptr : Parse(Json::Parse(text));
}

std::shared_ptr<AuthPluginResponse> AuthPluginResponse::Parse(const AuthQuery& query) {
    auto auth = std::make_shared<AuthPluginResponse>();
    // The query's key names differ from the JSON ones: "code" fills AuthorizationCode, and
    // "display_name" fills UserName.
    CopyIfPresent(query, "code", auth->AuthorizationCode);
    CopyIfPresent(query, "id_token", auth->IdentityToken);
    CopyIfPresent(query, "access_token", auth->AccessToken);
    CopyIfPresent(query, "user_id", auth->UserID);
    CopyIfPresent(query, "display_name", auth->UserName);
    CopyIfPresent(query, "email", auth->Email);
    return auth;
}

std::shared_ptr<ErrorResponse> ErrorResponse::Parse(const Json& node) {
    if (!node.IsPresent()) return nullptr;
    auto error = std::make_shared<ErrorResponse>();
    CopyIfGiven(node, "message", error->Message);
    CopyIfGiven(node, "code", error->Code);
    return error;
}

std::shared_ptr<ErrorResponse> ErrorResponse::Parse(const std::string& text) {
    return text.empty() ? nullptr : Parse(Json::Parse(text));
}

std::shared_ptr<ErrorResponse> ErrorResponse::Parse(const AuthQuery& query) {
    const std::string* message = Find(query, "error");
    const std::string* code = Find(query, "error_code");
    // Presence counts, not content: an "error" key with an empty value still makes a record, and
    // so turns the whole response into a failure.
    if (!message && !code) return nullptr;
    auto error = std::make_shared<ErrorResponse>();
    if (message) error->Message = *message;
    if (code) error->Code = *code;
    return error;
}

std::shared_ptr<ThirdPartyAuthPluginResponse> ThirdPartyAuthPluginResponse::Parse(const std::string& text) {
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    auto response = std::make_shared<ThirdPartyAuthPluginResponse>();
    // The status is not checked against the error node, so a JSON answer can carry 200 and an
    // Error together.
    response->StatusCode = static_cast<int>(node["status_code"].Int());
    response->Authentication = AuthPluginResponse::Parse(node["auth"]);
    response->Error = ErrorResponse::Parse(node["error"]);
    return response;
}

std::shared_ptr<ThirdPartyAuthPluginResponse> ThirdPartyAuthPluginResponse::Parse(const AuthQuery* query) {
    if (!query) return nullptr;
    auto response = std::make_shared<ThirdPartyAuthPluginResponse>();
    // The error is parsed first because the status depends on it. A query with only
    // "error_code"="5" gives 800, an empty Message and the Code "5"; the credentials are still
    // filled from whatever other keys it has.
    response->Error = ErrorResponse::Parse(*query);
    response->StatusCode = response->Error ? kFailed : kSuccess;
    response->Authentication = AuthPluginResponse::Parse(*query);
    if (const std::string* provider = Find(*query, "lt")) response->Provider = *provider;
    return response;
}

} // namespace hv
