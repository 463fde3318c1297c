/*
 * Fills the main tab from a profile answer and opens the two pop-ups that change the profile.
 * FillContent keeps the answer in mInfo and the level numbers in members, so a later, sparser
 * answer can still be measured against them. The avatar pop-up first needs a catalogue page from
 * the server, while the edit pop-up opens at once with the profile already held. Both receive this
 * tab as their target.
 */
#include "social/profile/HvProfileHandler.h"
#include "app/config/SlotPopupConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "base/NumberFormat.h"
#include "bonus/level/UserLevel.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "media/images/LazyLoader.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include "social/profile/AvatarList.h"
#include "social/profile/ProfileFill.h"
#include "social/profile/ProfileRequest.h"
#include "social/profile/SlotProfileInfo.h"
#include <charconv>

namespace hv {

HV_COMPONENT(HvProfileHandler);

void HvProfileHandler::Describe(Class<HvProfileHandler>& c) {
    c.Extends<AbstractProfileHandler>();
    c.Field("fResponseMsg", &HvProfileHandler::fResponseMsg);
    c.Field("_Level", &HvProfileHandler::_Level);
    c.Field("_CTBonus", &HvProfileHandler::_CTBonus);
    c.Field("_CTBonusName", &HvProfileHandler::_CTBonusName);
    c.Field("_LevelXpSlider", &HvProfileHandler::_LevelXpSlider);
    c.Field("_LevelXpDesc", &HvProfileHandler::_LevelXpDesc);
    c.Field("_LoyaltyImg", &HvProfileHandler::_LoyaltyImg);
    c.Field("_LoyaltyName", &HvProfileHandler::_LoyaltyName);
    c.Field("_UserRank", &HvProfileHandler::_UserRank);
    c.Field("_Desc", &HvProfileHandler::_Desc);
    c.Field("_AvatarLoyaltyImg", &HvProfileHandler::_AvatarLoyaltyImg);
    c.Field("_NTLevel", &HvProfileHandler::_NTLevel);
    c.Field("_NTBonus", &HvProfileHandler::_NTBonus);
    c.Field("_NTBonusName", &HvProfileHandler::_NTBonusName);
    c.Field("_LoyaltyImgNT", &HvProfileHandler::_LoyaltyImgNT);
    c.Field("_ProgressBar", &HvProfileHandler::_ProgressBar);
    c.Field("_Note", &HvProfileHandler::_Note);
    c.Field("itemPerPage", &HvProfileHandler::itemPerPage);
    c.Method("OnClickChooseAvatar", &HvProfileHandler::OnClickChooseAvatar);
    c.Method("OnClickEditProfile", &HvProfileHandler::OnClickEditProfile);
}

using profilefill::NumberOf;
using profilefill::Picture;
using profilefill::Show;

// Level 15 between tiers starting at 10 and 20 gives 5 / 10 = 0.5. The negated comparison rejects
// equal starts, which would divide by zero, and also a start that is not a number.
float HvProfileHandler::TierProgress(float level, float tierStart, float nextTierStart) {
    if (!(nextTierStart > tierStart)) return 0;
    return (level - tierStart) / (nextTierStart - tierStart);
}

void HvProfileHandler::OnToggleChange(bool on) {
    if (on) LogInfo("Social", "Profile tab enabled");
}

void HvProfileHandler::FillContent(const Args& data) {
    if (data.Empty()) return;
    auto info = data[0].As<SlotProfileInfo>();
    if (!info) return;
    // Kept before the block check, so the edit pop-up gets the newest answer even when that answer
    // has no ProfileInfo.
    mInfo = info;
    const auto& block = info->ProfileInfo;
    if (!block) return;
    // This part must run before the next-tier part, which reads the _CurrentLevel and
    // _CurrentTierLevel set here.
    if (const auto& level = block->ULevel) {
        Show(_Level, level->lvl);
        _CurrentLevel = NumberOf(level->lvl);
        Show(_LoyaltyName, level->lylt);
        Picture(_LoyaltyImg, level->img);
        Picture(_AvatarLoyaltyImg, level->img);
        // The share arrives as a percent text and the slider gets a fraction: "20" becomes 0.2.
        // NumberOf wants the whole text to be a number, so "20%" would give 0, while the label
        // below prints the text as it came.
        if (_LevelXpSlider) _LevelXpSlider->SetValue(NumberOf(level->lvlp) / 100);
        SetText(_LevelXpDesc,
                "XP - " + FormatGeneral(level->xp) + " / " + FormatGeneral(level->endpt) + "(" + level->lvlp + "% )");
        SetText(fResponseMsg, block->UserStatMsg);
        Show(_CTBonus, level->db);
        Show(_CTBonusName, level->dbName);
        // Zero or less does not replace the tier start of an earlier fill; the same holds for the
        // next tier below.
        if (level->tierLevel > 0) _CurrentTierLevel = level->tierLevel;
        Show(_UserRank, level->UserRank);
        Show(_Desc, level->Desc);
    }
    if (const auto& next = block->NULevel) {
        SetText(_NTLevel, FormatGeneral(next->TierLevel));
        Picture(_LoyaltyImgNT, next->IMG);
        Show(_NTBonus, next->DB);
        Show(_NTBonusName, next->LYLT);
        if (next->TierLevel > 0) _NextTierLevel = next->TierLevel;
        // When the answer has no current level block, the values of the last fill are used, or 0
        // if there was none. Without a next-tier block the bar is not moved at all.
        if (_ProgressBar) _ProgressBar->SetValue(TierProgress(_CurrentLevel, _CurrentTierLevel, _NextTierLevel));
    }
    Show(_Note, block->Note);
}

void HvProfileHandler::OnClickChooseAvatar() {
    auto listener = ServerCall::Busy(HTTPResponseDelegate::Bind(this, &HvProfileHandler::ChooseAvatarResponseListner));
    // Page and size travel as texts; with the header's defaults they are "1" and "28".
    ProfileRequest::CreateRequestChooseAvatar(listener, std::to_string(pageNumber), std::to_string(itemPerPage))
        ->SendReq();
}

void HvProfileHandler::ChooseAvatarResponseListner(const HTTPResponse& response) {
    // ShowRefusal comes first because it also raises the server's alert; any other status that is
    // not a success ends here silently.
    if (profilefill::ShowRefusal(response) || response.responseStatus != ResponseStatus::Success) return;
    auto page = AL::ToJson(response.responseData);
    if (!page) return;
    auto popup = SlotPopupConfig::Open(&SlotPopupConfig::_ChooseAvatarPopup, ZentSceneManager::LocalPopupCanvas());
    if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>())
        handler->SetAsset(Value(Ref<AbstractProfileHandler>(this)), Args{Value(page)});
}

void HvProfileHandler::OnClickEditProfile() {
    // The inherited profileInfo decides whether the pop-up opens, but the copy handed over is
    // mInfo once FillContent has kept one.
    if (!profileInfo) return;
    auto popup = SlotPopupConfig::Open(&SlotPopupConfig::_EditProfilePopup, ZentSceneManager::LocalPopupCanvas());
    // The tab is wrapped as the base type because EditProfilePopupHandler::SetAsset asks its
    // target for exactly that. Without it the pop-up would have no tab to refill and would stay
    // open after a successful save.
    if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>())
        handler->SetAsset(Value(Ref<AbstractProfileHandler>(this)), Args{Value(mInfo ? mInfo : profileInfo)});
}

} // namespace hv
