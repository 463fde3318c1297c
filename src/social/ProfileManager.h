#pragma once
// Where other screens open the social screens: a player's profile and inviting friends.
// This version has no social screens yet: each entry tells the player so and leaves nothing busy.
#include <string>

namespace hv {

class ProfileManager {
public:
    /// Another player's profile, by their id.
    static void OnClickOtherProfile(const std::string& userId);
    /// The friends' screen at its invitations.
    static void OnClickInviteFriends();
};

} // namespace hv
