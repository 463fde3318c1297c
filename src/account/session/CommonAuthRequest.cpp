/*
 * Builds the lobby and terms-of-service requests with their data filled in and leaves sending them
 * to the caller.
 */
#include "account/session/CommonAuthRequest.h"
#include "account/session/AuthService.h"
#include "engine/Log.h"
#include "net/HTTPRequestData.h"

namespace hv {

std::shared_ptr<HttpRefactoring::AuthRequest> CommonAuthRequest::CreateRtsGetLobbyRequest(HTTPResponseDelegate cb) {
    // Null is an expected result that callers must test for: GetLobbyData then hides its dialog
    // and shows a login alert instead of waiting for an answer.
    if (!AuthService::IsZentTockenAvailable()) {
        LogInfo("account", "no session token: the lobby connection is not asked for");
        return nullptr;
    }
    auto request =
        CreateRequest(RequestType::POST, URIList::GET_LOBBY_CONNECT, std::move(cb), HttpRequestPriority::DEFAULT);
    request->AddData(Json::MakeObject());
    return request;
}

std::shared_ptr<CommonAuthRequest> CommonAuthRequest::CreateTOSRequest(HTTPResponseDelegate cb) {
    auto request = Make<CommonAuthRequest>(RequestType::POST, URIList::ACCEPT_TOS, std::move(cb));
    request->AddData(std::vector<HTTPParamKey>{HTTPParamKey::ClientIdentity});
    request->AddData(std::vector<HttpRequestParameter>{HTTPRequestData::AppIdentity(), HTTPRequestData::Udid()});
    return request;
}

} // namespace hv
