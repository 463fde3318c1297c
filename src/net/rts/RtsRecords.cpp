/*
 * Builds a lobby connection record: the JSON constructor first delegates to the default one for
 * user id and token, then takes address, port and zone from the text.
 */
#include "net/rts/RtsRecords.h"

#include "app/config/Constants.h"
#include "app/core/PlayerPrefs.h"
#include "base/Json.h"
#include "net/rts/RtsNeighbours.h"

namespace hv {

RtsLobbyData::RtsLobbyData() {
    userId = PlayerPrefs::GetString(Constants::USER_ID);
    tocken = RtsNeighbours::Get().SessionToken();
}

RtsLobbyData::RtsLobbyData(const std::string& json) : RtsLobbyData() {
    Json connect = Json::Parse(json)["lobbyConnect"];
    ip = connect["lobbyserver"].Text();
    port = static_cast<int>(connect["lobbyport"].Int());
    zone = connect["name"].Text();
}

} // namespace hv
