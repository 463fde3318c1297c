/*
 * Fills the profile pop-up for one player and switches between its two panels. SetAsset takes the
 * first profile of the data list to SetUserProfile, which stores it, opens the profile panel and
 * has SetProfileContent fill the labels, pictures, statistics and friendship state. Blocks the
 * answer left out leave their widgets as they were. The tab buttons only go through ShowPanel, so
 * switching panels reads no profile data again.
 */
#include "social/profile/ProfilePopUp.h"
#include "account/records/UserDetails.h"
#include "base/NumberFormat.h"
#include "bonus/level/UserLevel.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "media/images/LazyLoader.h"
#include "social/profile/ProfileFill.h"
#include "social/profile/ProfileStatistics.h"
#include "social/profile/SlotProfileInfo.h"
#include "social/records/OtherProfileOptions.h"
#include <charconv>

namespace hv {

HV_COMPONENT(ProfilePopUp);

// The registered names are plain strings, so renaming a C++ member does not change the name it is
// registered under. The stored profile, the friendship state and the other-player flag are not
// listed; code sets them when the pop-up is filled.
void ProfilePopUp::Describe(Class<ProfilePopUp>& c) {
    c.Extends<AssetParser>();
    c.Field("_GOUserProfile", &ProfilePopUp::_GOUserProfile);
    c.Field("_GOStatics", &ProfilePopUp::_GOStatics);
    c.Field("_UserProfileBtn", &ProfilePopUp::_UserProfileBtn);
    c.Field("_StaticsBtn", &ProfilePopUp::_StaticsBtn);
    c.Field("_Level", &ProfilePopUp::_Level);
    c.Field("_Name", &ProfilePopUp::_Name);
    c.Field("_WhatInYourMind", &ProfilePopUp::_WhatInYourMind);
    c.Field("_LoyaltyName", &ProfilePopUp::_LoyaltyName);
    c.Field("_LevelXpDesc", &ProfilePopUp::_LevelXpDesc);
    c.Field("_PlayerID", &ProfilePopUp::_PlayerID);
    c.Field("_LikesCount", &ProfilePopUp::_LikesCount);
    c.Field("_ProfileImg", &ProfilePopUp::_ProfileImg);
    c.Field("_LoyaltyImg", &ProfilePopUp::_LoyaltyImg);
    c.Field("_ProfileStatistics", &ProfilePopUp::_ProfileStatistics);
    c.Field("_LevelXpSlider", &ProfilePopUp::_LevelXpSlider);
    c.Field("connectedUser", &ProfilePopUp::connectedUser);
    c.Field("notConnectedUser", &ProfilePopUp::notConnectedUser);
    c.Field("fResponseMsg", &ProfilePopUp::fResponseMsg);
    c.Method("OnClickProfile", &ProfilePopUp::OnClickProfile);
    c.Method("OnClickStatices", &ProfilePopUp::OnClickStatices);
    c.Method("OnClickClose", &ProfilePopUp::OnClickClose);
}

using profilefill::NumberOf;
using profilefill::Picture;
using profilefill::Show;

// The player counts as another player on this path, and the caller's extra data is not read. A
// list without a profile changes nothing, not even the panel.
void ProfilePopUp::SetAsset(Value, const Args& data) {
    if (auto profile = data.FirstAs<SlotProfileInfo>()) SetUserProfile(profile, true, false, false, false);
}

// The last three flags are accepted but have no effect. A null profile is stored and the first
// panel opened, but the widgets are not refilled.
void ProfilePopUp::SetUserProfile(const std::shared_ptr<SlotProfileInfo>& profile, bool IsOtherUserProfile, bool, bool,
                                  bool) {
    mProfileInfo = profile;
    IsOtherProfile = IsOtherUserProfile;
    ShowPanel(false);
    if (profile) SetProfileContent(*profile);
}

void ProfilePopUp::OnClickProfile() { ShowPanel(false); }
void ProfilePopUp::OnClickStatices() { ShowPanel(true); }

// The button of the open panel is made non-interactable and the other one interactable, so a press
// always leads to the hidden panel.
void ProfilePopUp::ShowPanel(bool statistics) {
    if (_GOUserProfile) _GOUserProfile->SetActive(!statistics);
    if (_GOStatics) _GOStatics->SetActive(statistics);
    if (_UserProfileBtn) _UserProfileBtn->SetInteractable(statistics);
    if (_StaticsBtn) _StaticsBtn->SetInteractable(!statistics);
}

// Each state needs one exact pattern of all four flags, so the order of the tests does not matter.
// connectEnabled alone gives NotConnected, connectEnabled with connected gives Connected, and a
// request sent or received, alone, gives AwaitingResponse. A mix such as connectEnabled with
// friendRequestSent matches none.
std::optional<OtherUserConnecteStatus> ProfilePopUp::ConnectStatus(const ProfileSetting& block) {
    const bool ce = block.ConnectEnabled, c = block.Connected, r = block.RespondFriendRequest,
               s = block.FriendRequestSent;
    if (ce && !c && !r && !s) return OtherUserConnecteStatus::NotConnected;
    if (s && !c && !r && !ce) return OtherUserConnecteStatus::AwaitingResponse;
    if (c && ce && !r && !s) return OtherUserConnecteStatus::Connected;
    if (r && !c && !s && !ce) return OtherUserConnecteStatus::AwaitingResponse;
    return std::nullopt;
}

// AwaitingResponse shows the not-connected object too, together with the message; only Connected
// hides it.
void ProfilePopUp::ShowConnectStatus(OtherUserConnecteStatus status) {
    setUserConnectStat = status;
    const bool connected = status == OtherUserConnecteStatus::Connected;
    if (connectedUser) connectedUser->SetActive(connected);
    if (notConnectedUser) notConnectedUser->SetActive(!connected);
    if (fResponseMsg) fResponseMsg->Owner()->SetActive(status == OtherUserConnecteStatus::AwaitingResponse);
}

void ProfilePopUp::SetProfileContent(const SlotProfileInfo& profile) {
    const auto& block = profile.ProfileInfo;
    // The user details lie outside this block, yet without it the name and ID are not filled
    // either.
    if (!block) return;
    if (_ProfileStatistics) _ProfileStatistics->SetProfileStatic(profile);
    if (const auto& level = block->ULevel) {
        Show(_Level, level->lvl);
        Show(_LoyaltyName, level->lylt);
        Picture(_LoyaltyImg, level->img);
        // lvlp is a percentage and the bar takes a fraction: 45 becomes 0.45.
        if (_LevelXpSlider) _LevelXpSlider->SetValue(NumberOf(level->lvlp) / 100);
        // With an end point of 0 or less there is no range to describe, so the label keeps its
        // text.
        if (level->endpt > 0) SetText(_LevelXpDesc, profilefill::XpText(level->xp, level->endpt, level->lvlp));
        SetText(fResponseMsg, block->UserStatMsg);
    }
    if (const auto& details = profile.UserDetailsInfo) {
        Show(_Name, details->DisplayName);
        Show(_PlayerID, details->ID);
    }
    Show(_WhatInYourMind, block->MindMessage);
    Picture(_ProfileImg, block->AvUrl);
    // A likes block without a value shows "0"; with no likes block the label is untouched.
    if (profile.Likes) SetText(_LikesCount, profile.Likes->Value.value_or("0"));
    // When the flags match no state, the objects and setUserConnectStat stay as they were.
    if (auto status = ConnectStatus(*block)) ShowConnectStatus(*status);
}

} // namespace hv
