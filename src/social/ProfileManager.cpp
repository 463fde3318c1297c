#include "social/ProfileManager.h"
#include "app/core/NotYetAvailable.h"
#include "engine/Log.h"
#include "social/friends/SocialLoader.h"

namespace hv {

void ProfileManager::OnClickProfile(bool, bool, bool) { NotYetAvailable("LOBBY_FEATURE_PROFILE"); }

void ProfileManager::OnClickProfileVIP(bool, bool, bool, bool) { NotYetAvailable("LOBBY_FEATURE_PROFILE"); }

void ProfileManager::OnClickOtherProfile(const std::string& userId) {
    LogInfo("Social", "profile of {}", userId);
    NotYetAvailable("SOCIAL_FEATURE_PLAYER_PROFILE");
}

void ProfileManager::OnClickInviteFriends() { SocialLoader::MyFriends(); }

} // namespace hv
