/*
 * Paints one tournament row from a PlayerRank and answers taps on it. SetAsset stores the row and
 * the player's id, turns the rank text into a number and uses that number for the frame, the
 * loyalty backgrounds and the avatar outline's address. Frames are switched off and the rank label
 * blanked first, because a row object is reused for other players. The click methods read what
 * SetAsset stored, so they follow the row last shown.
 */
#include "slots/tournament/LeaderBoardItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TweenColor.h"
#include "media/images/LazyLoader.h"
#include "slots/tournament/PlayerRank.h"
#include "social/PlayerCard.h"
#include "social/ProfileManager.h"
#include <algorithm>

namespace hv {

namespace {
// Ranks 1 to 3 have a picture of their own in FrameAddress; raising this needs matching rank
// pictures at the address.
constexpr int kOwnFrames = 3;

// Gives -1 for anything but one to nine digits: "12" becomes 12, while "", "1st" and a ten-digit
// text become -1. The length limit keeps std::stoi within an int, where ten digits could overflow
// and throw.
int RankNumber(const std::string& rank) {
    if (rank.empty() || !std::all_of(rank.begin(), rank.end(), [](char c) { return c >= '0' && c <= '9'; })) return -1;
    return rank.size() > 9 ? -1 : std::stoi(rank);
}
} // namespace

void FieldTraits<LeaderBoardItemHandler::LoyaltyInput>::Parse(std::string_view t,
                                                              LeaderBoardItemHandler::LoyaltyInput& out,
                                                              FieldContext& ctx) {
    auto parts = fields::Split(t, ',');
    // The colour is optional, so two or three parts are accepted and any other count is reported.
    if (parts.size() < 2 || parts.size() > 3)
        ctx.Fail("a rank's backgrounds are 'star,name[,colour]': '" + std::string(t) + "'");
    out.sprtStarBg = fields::Trim(parts[0]);
    out.sprtNameBg = fields::Trim(parts[1]);
    if (parts.size() == 3) out.nameColorCode = fields::Trim(parts[2]);
}

void LeaderBoardItemHandler::Describe(Class<LeaderBoardItemHandler>& c) {
    c.Method("OnClickProfile", &LeaderBoardItemHandler::OnClickProfile);
    c.Method("OnClickPlayerItem", &LeaderBoardItemHandler::OnClickPlayerItem);
    c.Extends<AssetParser>();
    c.Field("sprtImg", &LeaderBoardItemHandler::sprtImg);
    c.Field("lblUserName", &LeaderBoardItemHandler::lblUserName);
    c.Field("lblRank", &LeaderBoardItemHandler::lblRank);
    c.Field("lblPays", &LeaderBoardItemHandler::lblPays);
    c.Field("isEnableCurrentUserRankColor", &LeaderBoardItemHandler::isEnableCurrentUserRankColor);
    c.Field("currentUserRankTextColor", &LeaderBoardItemHandler::currentUserRankTextColor);
    c.Field("currentUserDefaultTextColor", &LeaderBoardItemHandler::currentUserDefaultTextColor);
    c.Field("_Frame", &LeaderBoardItemHandler::_Frame);
    c.Field("tweenClrMoneyLine", &LeaderBoardItemHandler::tweenClrMoneyLine);
    c.Field("loyaltyStarBgSprt", &LeaderBoardItemHandler::loyaltyStarBgSprt);
    c.Field("loyaltyNameBgSprt", &LeaderBoardItemHandler::loyaltyNameBgSprt);
    c.Field("sprtDefaultLoyaltyNameBg", &LeaderBoardItemHandler::sprtDefaultLoyaltyNameBg);
    c.Field("sprtDefaultAvatarBg", &LeaderBoardItemHandler::sprtDefaultAvatarBg);
    c.Field("loyaltyInputs", &LeaderBoardItemHandler::loyaltyInputs);
    c.Field("nameDefaultColorCode", &LeaderBoardItemHandler::nameDefaultColorCode);
    c.Field("vipLoyaltyImg", &LeaderBoardItemHandler::vipLoyaltyImg);
    c.Field("isAllowDefaultRankBg", &LeaderBoardItemHandler::isAllowDefaultRankBg);
    c.Field("avatarOutline", &LeaderBoardItemHandler::avatarOutline);
    c.Field("avatarOutlineVersion", &LeaderBoardItemHandler::avatarOutlineVersion);
    c.Field("highlightMe", &LeaderBoardItemHandler::highlightMe);
    c.Field("rankPrefixString", &LeaderBoardItemHandler::rankPrefixString);
}
HV_COMPONENT(LeaderBoardItemHandler);

std::string LeaderBoardItemHandler::FrameAddress(const std::string& avOutLine, const std::string& version, int rank,
                                                 bool me) {
    // Without a version the row's own address is used unchanged. Otherwise the file name after the
    // last slash is replaced: "img/a.png" with version "v2" and rank 2 gives "img/v2/rank2.png",
    // rank 7 gives "img/v2/other.png", and the player's own row gives "img/v2/currentuser.png"
    // whatever its rank.
    if (version.empty()) return avOutLine;
    auto slash = avOutLine.rfind('/');
    std::string base = slash == std::string::npos ? std::string() : avOutLine.substr(0, slash + 1);
    base += version + "/";
    if (me) return base + "currentuser.png";
    if (rank >= 1 && rank <= kOwnFrames) return base + "rank" + std::to_string(rank) + ".png";
    return base + "other.png";
}

void LeaderBoardItemHandler::SetAsset(Value, const Args& dataList) {
    for (const Value& item : dataList) {
        auto row = item.As<PlayerRank>();
        if (!row) continue;
        mPlayerRank = row;
        int rank = RankNumber(row->rank);
        playerId = row->userUuid;
        if (!row->score.empty() && lblPays) lblPays->SetText(GorvikUtils::ConvertWesternFormat(row->score));
        // All frames go off first, because at most one is switched on below and a reused row may
        // still show another.
        for (auto& frame : _Frame)
            if (frame) frame->SetActive(false);
        if (lblRank) lblRank->SetText("");
        if (!row->rank.empty()) {
            if (lblRank) {
                if (isEnableCurrentUserRankColor)
                    lblRank->SetColor(row->currentuser ? currentUserRankTextColor : currentUserDefaultTextColor);
                lblRank->SetText(rankPrefixString + row->rank);
            }
            // The rank's frame and backgrounds belong to the row, whether or not its template shows the rank.
            if (rank >= 0 && !_Frame.empty()) {
                // Ranks past the last frame share it: with four frames, rank 9 becomes 4, and rank
                // 0 becomes 1. The limited number replaces the original, so SetLoyaltyBackgrounds
                // and FrameAddress work with it as well.
                rank = std::clamp(rank, 1, static_cast<int>(_Frame.size()));
                if (auto& frame = _Frame[rank - 1]) frame->SetActive(true);
            }
            SetLoyaltyBackgrounds(rank);
        }
        // A recycled row must not keep the pictures of the player it showed before.
        ShowPicture(vipLoyaltyImg, row->vipimg);
        if (avatarOutline)
            ShowPicture(avatarOutline, FrameAddress(row->avOutLine, avatarOutlineVersion, rank, row->currentuser));
        if (highlightMe) highlightMe->SetActive(row->currentuser);
        if (lblUserName) {
            // The player's own row shows the "you" text instead of the name, and a missing name
            // blanks the label.
            std::string name =
                row->currentuser ? Engine::Get().GetTexts().Get("TEXT_YOU")
                                 : (row->name.empty() ? std::string()
                                                      : GorvikUtils::WrapText(row->name, static_cast<int>(kNameLimit)));
            lblUserName->SetText(name);
        }
        ShowPicture(sprtImg, row->imgurl);
        if (tweenClrMoneyLine) {
            if (row->IsUnderMoneyLine)
                tweenClrMoneyLine->PlayReverse();
            else
                tweenClrMoneyLine->PlayForward();
        }
    }
}

void LeaderBoardItemHandler::SetLoyaltyBackgrounds(int rank) {
    // The default bar is set first so that a tier's own bar can replace it.
    if (loyaltyNameBgSprt && !sprtDefaultLoyaltyNameBg.empty()) loyaltyNameBgSprt->SetSprite(sprtDefaultLoyaltyNameBg);
    // Ranks count from 1 and loyaltyInputs from 0, so three entries cover ranks 1 to 3; 0, -1 and
    // 4 get no tier.
    const bool tier = rank > 0 && static_cast<size_t>(rank) <= loyaltyInputs.size();
    if (tier) {
        const LoyaltyInput& input = loyaltyInputs[static_cast<size_t>(rank) - 1];
        if (loyaltyStarBgSprt) loyaltyStarBgSprt->SetSprite(input.sprtStarBg);
        if (loyaltyNameBgSprt) loyaltyNameBgSprt->SetSprite(input.sprtNameBg);
    }
    if (loyaltyStarBgSprt) loyaltyStarBgSprt->Owner()->SetActive(tier || (isAllowDefaultRankBg && rank > 0));
    if (sprtDefaultAvatarBg) sprtDefaultAvatarBg->Owner()->SetActive(!tier);
}

void LeaderBoardItemHandler::OnClickPlayerItem() {
    if (!mPlayerRank) return;
    const std::string& external = UserProperty::UDID_EXTERNAL();
    // The id comparison catches an own row that lacks the flag. The check for an empty external id
    // keeps a row without an id from matching a player without one.
    const bool own = mPlayerRank->currentuser || (!external.empty() && mPlayerRank->userUuid == external);
    if (own)
        EmojiListHandler::OnClickShowEmojis();
    else
        SlotGamePlayerFeatureSelectionHandler::OnClickShowFeaturePopup(mPlayerRank);
}

void LeaderBoardItemHandler::OnClickProfile() {
    LogInfo("Slots", "Player uuid : {}", playerId);
    ProfileManager::OnClickOtherProfile(playerId);
}

} // namespace hv
