#include "backend/ServiceContext.h"

#include "backend/Request.h"
#include "backend/Sessions.h"

namespace hv {

std::string ServiceContext::BaseUrl() const { return std::string("http://") + kHost + ":" + std::to_string(httpPort); }

Json ServiceContext::LobbyBlock() const {
    Json lobby = Json::MakeObject();
    lobby.SetText("server", kHost).SetText("port", std::to_string(socketPort)).SetText("name", kZone);
    return lobby;
}

Account* ServiceContext::SessionAccount(const Request& request) const {
    std::string token = request.json["ZentToken"].Text();
    if (token.empty()) token = request.Query("ZentToken");
    if (!token.empty()) return sessions.Check(token);
    // A request without a body (a GET) names the player by the cookie of the sign-in.
    return sessions.CheckCookie(request.cookie);
}

} // namespace hv
