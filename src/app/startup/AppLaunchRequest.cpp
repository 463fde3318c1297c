/*
 * Builds the launch request and brackets it with a network state. CreateRequest() fills the first
 * body, GeneratePostData() marks the state as authenticating for each attempt, and SendResponse()
 * puts the earlier state back before the base class handles the result.
 */
#include "app/startup/AppLaunchRequest.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/GorvikUtils.h"
#include "app/startup/StartupNeighbours.h"

namespace hv::HttpRefactoring {

Json AppLaunchRequest::Body() {
    auto& hooks = StartupNeighbours::Get();
    Json body = Json::MakeObject();
    // Empty values are left out, so a missing token gives no key at all.
    auto put = [&](const char* key, const std::string& value) {
        if (!value.empty()) body.SetText(key, value);
    };
    put("clientIdentity",
        ApplicationProperty::ClientIdentity() + "-" + std::to_string(GorvikUtils::GetCurrentTimeInMilliseconds()));
    put("ZentToken", StartupNeighbours::Text(hooks.sessionToken));
    put("authToken", StartupNeighbours::Text(hooks.authToken));
    put("appversion", ApplicationProperty::ClientVersion());
    put("udid", ApplicationProperty::DeviceUniqueIdentifier());
    put("appIdentifier", ApplicationProperty::AppIdentity());
    std::string pending = GenerateTransactionData();
    if (!pending.empty()) {
        // Only an array is sent on; other content leaves the key out.
        Json reconcile = Json::Parse(pending)["txnReconcile"];
        if (reconcile.IsArray()) body.Set("txnReconcile", reconcile);
    }
    return body;
}

std::shared_ptr<RequestData> AppLaunchRequest::GeneratePostData(const std::map<std::string, std::string>& headers) {
    auto& hooks = StartupNeighbours::Get();
    if (hooks.networkState && hooks.setNetworkState) {
        // Saved on the first attempt only. A retry would otherwise record kAuthenticating as the
        // state to return to.
        if (!mStateBefore) mStateBefore = hooks.networkState();
        hooks.setNetworkState(kAuthenticating);
    }
    if (IsRetriying()) mCustomParameter = Body(); // the tokens stored since the first attempt
    return AuthRequest::GeneratePostData(headers);
}

bool AppLaunchRequest::ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) {
    if (AuthRequest::ProcessResponse(transfer, response)) return true;
    // Once no retry is allowed, a session error counts as processed and is kept in mResponse;
    // other failures still return false.
    if (DoAllowRetry() || response.responseStatus != ResponseStatus::SessionError) return false;
    mResponse = std::make_shared<HTTPResponse>(response);
    return true;
}

void AppLaunchRequest::SendResponse(const HTTPResponse& response) {
    auto& hooks = StartupNeighbours::Get();
    // Restored only while the state is still kAuthenticating, so a change made elsewhere in the
    // meantime is kept.
    if (mStateBefore && hooks.networkState && hooks.setNetworkState && hooks.networkState() == kAuthenticating)
        hooks.setNetworkState(*mStateBefore);
    mStateBefore.reset();
    AuthRequest::SendResponse(response);
}

std::shared_ptr<AppLaunchRequest> AppLaunchRequest::CreateRequest(HTTPResponseDelegate responseCB) {
    auto request = std::make_shared<AppLaunchRequest>();
    request->mRequestMethodKey = URIList::APP_VERSION;
    request->Initialize(RequestType::POST, std::move(responseCB), {}, HttpRequestPriority::AUTH);
    request->isGpsRequired = false;
    request->AddData(Body());
    return request;
}

} // namespace hv::HttpRefactoring
