#pragma once
// Where other screens open the social screens: a player's profile and inviting friends.
// The friends' screen is not in this version yet: its entry says so.
#include <string>

namespace hv {

class ProfileManager {
public:
    /// The player's own profile; the flags pick the loyalty card's part of it, the tab and the card's link button.
    static void OnClickProfile(bool IsTrellisEnabled, bool switchTab, bool isLinkTrellisBtnEnabled);
    /// The player's own profile, on its VIP tab when `isForVIp`.
    static void OnClickProfileVIP(bool IsTrellisEnabled, bool switchTab, bool isLinkTrellisBtnEnabled, bool isForVIp);
    /// Another player's profile, by their id.
    static void OnClickOtherProfile(const std::string& userId);
    /// The friends' screen at its invitations.
    static void OnClickInviteFriends();
};

} // namespace hv
