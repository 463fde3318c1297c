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
    return sessions.Check(token);
}

} // namespace hv
