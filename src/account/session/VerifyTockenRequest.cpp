/*
 * Builds the sign-in request that carries stored tokens instead of credentials, and leaves the
 * sending to the caller.
 */
#include "account/session/VerifyTockenRequest.h"
#include "account/session/AuthService.h"
#include "net/HTTPRequestData.h"

namespace hv {

std::shared_ptr<VerifyTockenRequest> VerifyTockenRequest::CreateAutoLoginRequest() {
    auto request = std::make_shared<VerifyTockenRequest>();
    request->Initialize(RequestType::POST, URIList::VERIFY_TOKEN, {}, HttpRequestPriority::AUTH, false);
    std::vector<HTTPParamKey> keys{HTTPParamKey::ClientIdentity};
    // Each token is listed only if it is available, independently of the other. With neither, the
    // request still goes out with the client identity, the device and the app data.
    if (AuthService::IsZentTockenAvailable()) keys.push_back(HTTPParamKey::ZentTocken);
    if (AuthService::IsAuthTockenAvailable()) keys.push_back(HTTPParamKey::AuthTocken);
    request->AddData(keys);
    request->AddData(std::vector<HttpRequestParameter>{HTTPRequestData::Udid(), HTTPRequestData::AppIdentity(),
                                                       HTTPRequestData::AppVersion()});
    request->AddTransactionData();
    request->AddData(Json::MakeObject());
    return request;
}

} // namespace hv
