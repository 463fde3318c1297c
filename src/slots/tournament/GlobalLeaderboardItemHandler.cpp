/*
 * Paints one leaderboard row from a GlobalLeaderboardData record and answers taps and drags on it.
 * SetAsset keeps the record in glbData and fills whichever widgets are connected, so a layout may
 * leave out labels or images. It also stores the player's id, which both profile clicks read
 * later; they therefore depend on SetAsset having run with a row that has an id. Pictures go
 * through ShowPicture, while the background and the local frame are set as sprites.
 */
#include "slots/tournament/GlobalLeaderboardItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "base/Decimal.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "media/images/LazyLoader.h"
#include "media/sound/AudioClip.h"
#include "media/sound/SoundManager.h"
#include "slots/tournament/GlobalLeaderboardData.h"
#include "social/PlayerCard.h"
#include "social/ProfileManager.h"
#include "social/profile/ProfileLoader.h"

namespace hv {

void GlobalLeaderboardItemHandler::Describe(Class<GlobalLeaderboardItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Method("OnDragScrollView", &GlobalLeaderboardItemHandler::OnDragScrollView);
    c.Method("OnClickProfile", &GlobalLeaderboardItemHandler::OnClickProfile);
    c.Method("OnClickOtherProfile", &GlobalLeaderboardItemHandler::OnClickOtherProfile);
    c.Field("_ScrollClip", &GlobalLeaderboardItemHandler::_ScrollClip);
    c.Field("_UserName", &GlobalLeaderboardItemHandler::_UserName);
    c.Field("_UserRank", &GlobalLeaderboardItemHandler::_UserRank);
    c.Field("_TotalChips", &GlobalLeaderboardItemHandler::_TotalChips);
    c.Field("_GlobalLeaderImage", &GlobalLeaderboardItemHandler::_GlobalLeaderImage);
    c.Field("_avatarOutline", &GlobalLeaderboardItemHandler::_avatarOutline);
    c.Field("_loyaltyIcon", &GlobalLeaderboardItemHandler::_loyaltyIcon);
    c.Field("getAvatarOutlineLocal", &GlobalLeaderboardItemHandler::getAvatarOutlineLocal);
    c.Field("sprtListAvatarOutline", &GlobalLeaderboardItemHandler::sprtListAvatarOutline);
    c.Field("_SprtAvatarOutline", &GlobalLeaderboardItemHandler::_SprtAvatarOutline);
    c.Field("_lblLevel", &GlobalLeaderboardItemHandler::_lblLevel);
    c.Field("isAddPrefixForRank", &GlobalLeaderboardItemHandler::isAddPrefixForRank);
    c.Field("usernameLength", &GlobalLeaderboardItemHandler::usernameLength);
    c.Field("enableCodeElipsis", &GlobalLeaderboardItemHandler::enableCodeElipsis);
    c.Field("_ItemBg", &GlobalLeaderboardItemHandler::_ItemBg);
    c.Field("isEvenBg", &GlobalLeaderboardItemHandler::isEvenBg);
    c.Field("isOddBg", &GlobalLeaderboardItemHandler::isOddBg);
}
HV_COMPONENT(GlobalLeaderboardItemHandler);

void GlobalLeaderboardItemHandler::SetAsset(Value, const Args& dataList) {
    // Items of another type are skipped, and with several rows the last one wins, since each
    // writes the same widgets.
    for (const Value& item : dataList) {
        auto row = item.As<GlobalLeaderboardData>();
        if (!row) continue;
        glbData = row;
        if (_UserName)
            _UserName->SetText(enableCodeElipsis ? GorvikUtils::WrapText(row->userName, usernameLength)
                                                 : row->userName);
        if (_UserRank) _UserRank->SetText(isAddPrefixForRank ? "#" + row->userRank : row->userRank);
        if (_TotalChips) {
            // Chips arrive as text, and text that is not a number blanks the label, so a reused
            // row doesn't go on showing the previous amount.
            auto chips = Decimal::Parse(row->userChips);
            _TotalChips->SetText(chips ? GorvikUtils::ConvertWesternFormat(*chips) : std::string());
        }
        // A recycled row must not keep the pictures of the player it showed before.
        ShowPicture(_GlobalLeaderImage, row->imageUrl);
        ShowPicture(_loyaltyIcon, row->vip);
        if (!getAvatarOutlineLocal) ShowPicture(_avatarOutline, row->avOutLine);
        if (_lblLevel) _lblLevel->SetText(row->level);
        if (!row->userID.empty()) playerId = row->userID;
        // Rows alternate their background by their place in the page.
        const std::string& sprite = row->index % 2 == 1 ? isEvenBg : isOddBg;
        // Index 0 takes isOddBg, index 1 isEvenBg, index 2 isOddBg again: the names count rows
        // from one. Without a sprite name the background is made transparent through its alpha,
        // and the next row that has a name sets it back to 1.
        if (_ItemBg) {
            if (!sprite.empty()) _ItemBg->SetSprite(sprite);
            _ItemBg->SetColor(_ItemBg->color.WithAlpha(sprite.empty() ? 0 : 1));
        }
        if (getAvatarOutlineLocal && _SprtAvatarOutline) {
            // The size check comes before the entry is read, so a list with one sprite serves
            // friends and isn't read past its end for others.
            const size_t which = row->isFriend ? 0 : 1;
            if (which < sprtListAvatarOutline.size() && !sprtListAvatarOutline[which].empty())
                _SprtAvatarOutline->SetSprite(sprtListAvatarOutline[which]);
        }
    }
}

void GlobalLeaderboardItemHandler::OnDragScrollView() {
    // Stays silent when no clip is named, the clip isn't found or there is no sound manager.
    if (_ScrollClip.empty()) return;
    auto clip = AudioClips::Find(_ScrollClip);
    auto sounds = SoundManager::instance();
    if (clip && sounds) sounds->PlaySingle(clip, true);
}

void GlobalLeaderboardItemHandler::OnClickProfile() { ProfileManager::OnClickOtherProfile(playerId); }

void GlobalLeaderboardItemHandler::OnClickOtherProfile() { ProfileLoader::GetOtherUserProfile(playerId, true); }

} // namespace hv
