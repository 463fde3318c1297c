/*
 * Puts one parsed profile answer onto the labels, pictures and sign-out button that the profile
 * tabs share. FillContents may run again for each new answer, so a part the answer lacks mostly
 * keeps what the last fill showed. The user record is handled first and stands alone; everything
 * after it needs the ProfileInfo block. A press of the button goes through OnClickLogOut to
 * LogoutHandler.
 */
#include "social/profile/CommonProfileFields.h"
#include "account/records/UserDetails.h"
#include "account/session/LogoutHandler.h"
#include "app/core/AssetParser.h"
#include "app/core/Chips.h"
#include "app/core/GorvikUtils.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "social/profile/ProfileFill.h"
#include "social/profile/SlotProfileInfo.h"
#include "social/records/OtherProfileOptions.h"

namespace hv {

HV_COMPONENT(CommonProfileFields);

void CommonProfileFields::Describe(Class<CommonProfileFields>& c) {
    c.Field("_Name", &CommonProfileFields::_Name);
    c.Field("_ChipBalance", &CommonProfileFields::_ChipBalance);
    c.Field("_CoinBalance", &CommonProfileFields::_CoinBalance);
    c.Field("_WhatInYourMind", &CommonProfileFields::_WhatInYourMind);
    c.Field("_AvatarImg", &CommonProfileFields::_AvatarImg);
    c.Field("_AvatarOutlineImg", &CommonProfileFields::_AvatarOutlineImg);
    c.Field("_LikesCount", &CommonProfileFields::_LikesCount);
    c.Field("_UserName", &CommonProfileFields::_UserName);
    c.Field("btnSigninStatus", &CommonProfileFields::btnSigninStatus);
    c.Field("lblButton", &CommonProfileFields::lblButton);
    c.Method("OnClickLogOut", &CommonProfileFields::OnClickLogOut);
}

using profilefill::Picture;

namespace {
// A wallet that is null, or that carries no balance, reads "0", so a refill never leaves the
// amount of an earlier answer standing.
std::string BalanceText(const std::shared_ptr<Chips>& chips) {
    return chips && chips->balance ? GorvikUtils::ConvertWesternFormat(std::string_view(*chips->balance)) : "0";
}
} // namespace

void CommonProfileFields::FillContents(const SlotProfileInfo& profile) {
    if (const auto& details = profile.UserDetailsInfo) {
        AssetParser::SetText(_Name, details->DisplayName);
        // The label shows Name, but only for a record that has a UserName as well; otherwise its
        // text stays.
        if (!details->UserName.empty() && !details->Name.empty()) AssetParser::SetText(_UserName, details->Name);
    }
    const auto& block = profile.ProfileInfo;
    // Likes and sign-out lie outside this block, yet they too are left alone when it is missing.
    if (!block) return;
    Picture(_AvatarImg, block->AvUrl);
    Picture(_AvatarOutlineImg, block->AvUrlOutline);
    AssetParser::SetText(_ChipBalance, BalanceText(block->Chip));
    AssetParser::SetText(_CoinBalance, BalanceText(block->Coins));
    AssetParser::SetText(_WhatInYourMind, block->MindMessage);
    if (profile.Likes) AssetParser::SetText(_LikesCount, profile.Likes->Value.value_or("0"));
    // The outer Signout is the option block, the inner one its button action. Either may be null,
    // and then the button keeps its caption, state and listeners.
    if (!btnSigninStatus || !lblButton || !profile.Signout || !profile.Signout->Signout) return;
    const TrellisnItemButtonAction& action = *profile.Signout->Signout;
    btnSigninStatus->SetInteractable(action.Enabled);
    lblButton->SetText(action.Name);
    // Filled again after every change of the profile: the sign-out keeps one action, or it would ask once a fill.
    const auto signOut = Callback<>::Bind(this, &CommonProfileFields::OnClickLogOut);
    btnSigninStatus->onClick.Remove(signOut);
    btnSigninStatus->onClick.Add(signOut);
}

void CommonProfileFields::OnClickLogOut() { LogoutHandler::AskToSignOut(); }

} // namespace hv
