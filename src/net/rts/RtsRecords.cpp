#include "net/rts/RtsRecords.h"

#include "base/Json.h"
#include "net/rts/RtsNeighbours.h"

namespace hv {

RtsLobbyData::RtsLobbyData() {
    userId = RtsNeighbours::Get().Preference("UID");
    tocken = RtsNeighbours::Get().Preference("SESID");
}

RtsLobbyData::RtsLobbyData(const std::string& json) : RtsLobbyData() {
    Json connect = Json::Parse(json)["lobbyConnect"];
    ip = connect["lobbyserver"].Text();
    port = static_cast<int>(connect["lobbyport"].Int());
    zone = connect["name"].Text();
}

} // namespace hv
