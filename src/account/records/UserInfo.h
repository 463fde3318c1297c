#pragma once
// The user block of a sign-in answer (and of the real-time login): who the user is and whether the terms wait for
// acceptance. Parsing sets the user's name and the terms flag, and the profile's settings set sound, the player-name
// display and the unlocked leagues.
#include "base/Json.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

struct ProfileInfo;

/// The user's settings inside the profile block.
struct AuthSettingsInfo {
    bool Sound = false, PlayerName = false;
    std::vector<std::string> UnlockedApp;
    bool EmailNotific = false, PushNotific = false, FantasyAllow = false, MarketingAllow = false,
         DataCollectionAllow = false, ClickTrackingAllow = false;
    /// Nothing unless the value is an object with entries; "sound", "pln" and a non-empty "ul" change the user state.
    static std::shared_ptr<AuthSettingsInfo> ToJson(const Json& value);
};

class UserInfo {
public:
    std::string ExternalUuid;
    std::string UserName;
    std::string DisplayName;
    int InboxCount = 0;
    bool KXAttached = false;
    bool ShowLineBusting = false;
    std::string KXRankName;
    bool ValidEmail = false;
    Json Profile; // the profile block as received; its settings are read by the settings screens
    std::shared_ptr<ProfileInfo> ProfileBlock;
    std::shared_ptr<AuthSettingsInfo> Settings;
    bool Tos = false;

    static std::shared_ptr<UserInfo> ToJson(const std::string& text);
};

} // namespace hv
