#include "social/ProfileManager.h"
#include "app/config/Constants.h"
#include "app/core/NotYetAvailable.h"
#include "engine/Log.h"
#include "social/friends/SocialLoader.h"
#include "social/profile/ProfileLoader.h"

namespace hv {

namespace {
constexpr const char* kVipTab = "VIP";
} // namespace

// The header's and the rankings' own profile opens the own profile's tabbed pop-up through its loader, on the profile
// tab, or on the VIP tab when the header's tier was tapped (the profile tab when the pop-up has none).
void ProfileManager::OnClickProfile(bool, bool, bool) {
    ProfileLoader::GetUserProfile(Constants::USER_PROFILE_TITLE, true, false, false);
}

void ProfileManager::OnClickProfileVIP(bool, bool, bool, bool isForVIp) {
    ProfileLoader::GetUserProfile(isForVIp ? kVipTab : Constants::USER_PROFILE_TITLE, true, false, false);
}

// Another player's profile goes through the same loader, to the other player's profile pop-up.
void ProfileManager::OnClickOtherProfile(const std::string& userId) {
    LogInfo("Social", "profile of {}", userId);
    ProfileLoader::GetOtherUserProfile(userId, true);
}

void ProfileManager::OnClickInviteFriends() { SocialLoader::MyFriends(); }

} // namespace hv
