#pragma once
// The one answer of the authentication service to the start-up check, every sign-in and the automatic sign-in.
// Blocks that fail their own parse are absent; the session service accepts an answer only with a session, a lobby
// and the user's access.
#include "account/records/KXConnectInfo.h"
#include "account/records/SessionInfo.h"
#include "account/records/UserInfo.h"
#include "base/Json.h"
#include "base/Value.h"
#include "media/location/GeoFence.h"
#include "media/resources/VariantResponse.h"
#include "net/rts/LobbyConnectInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

/// One starter-chips offer of a new account.
struct StarterChipsList {
    std::optional<std::string> Title, SubTitle;
    double Chits = 0;
    static std::optional<StarterChipsList> Parse(const Json& value);
};

/// The welcome bonus of a new account.
struct StarterData {
    int UserLevel = 0;
    double LoyalityCoins = 0, Chits = 0;
    std::optional<std::string> Title, SubTitle, Lylt, Img, Desc;
    bool MigratedUser = false;
    static std::optional<StarterData> Parse(const Json& value);
};

class AutheticationResponse final : public Record {
public:
    std::shared_ptr<hv::UserInfo> UserInfo;
    std::shared_ptr<hv::SessionInfo> SessionInfo;
    std::shared_ptr<LobbyConnectInfo> LobbyConnect;
    Json Error;
    std::shared_ptr<VariantResponse> Variants; // where downloadable content would come from; kept, not acted on
    Json VersionUpdateDetails;
    std::optional<std::vector<StarterChipsList>> StarterChips;
    std::optional<hv::StarterData> StarterData;
    Json LandingPage; // "hvlandingDetails", read by the landing page
    /// The "message" of each action that has one, for the alert queue to parse when the lobby is ready.
    std::optional<std::vector<Json>> ActionInfoList;
    std::shared_ptr<KXConnectInfo> TrellisCardMigrationPopupInfo; // "kxMigPopUp": the loyalty-card link prompt
    std::shared_ptr<GeoFences> GeoFencesInfo;                     // "geofences": for the location plugin
    std::string Raw; // the answer's text, for the neighbours that read blocks of their own

    /// Nothing for empty text; otherwise a record, with the user-state effects of its blocks applied.
    static std::shared_ptr<AutheticationResponse> ToJson(const std::string& text);
};

} // namespace hv
