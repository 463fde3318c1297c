#include "account/session/CommonAuthRequest.h"
#include "account/session/AuthService.h"
#include "engine/Log.h"

namespace hv {

std::shared_ptr<HttpRefactoring::AuthRequest> CommonAuthRequest::CreateRtsGetLobbyRequest(HTTPResponseDelegate cb) {
    if (!AuthService::IsZentTockenAvailable()) {
        LogInfo("account", "no session token: the lobby connection is not asked for");
        return nullptr;
    }
    auto request =
        CreateRequest(RequestType::POST, URIList::GET_LOBBY_CONNECT, std::move(cb), HttpRequestPriority::DEFAULT);
    request->AddData(Json::MakeObject());
    return request;
}

} // namespace hv
