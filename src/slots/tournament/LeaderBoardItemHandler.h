#pragma once
// One row of a tournament ranking: rank (with its frame for the top places), avatar, name ("you" for the player),
// and the prize or score. The money-line row uses the same handler with nothing to fill.
//
// The top places wear their tier's backgrounds: loyaltyInputs holds one entry per top rank (a star behind the
// avatar and a bar behind the name); other places get the default name bar and the plain avatar disc. The score's
// colour says whether the place is paid: rows above the money line run tweenClrMoneyLine back to its start colour,
// the others forward to its end colour.
#include "app/core/AssetParser.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Image;
class Label;
class LazyLoader;
class TweenColor;
struct PlayerRank;

class LeaderBoardItemHandler final : public AssetParser {
public:
    static constexpr size_t kNameLimit = 10;
    static void Describe(Class<LeaderBoardItemHandler>& c);

    /// The backgrounds of one top rank. In a template: "starSprite,nameSprite[,colour code]".
    struct LoyaltyInput {
        std::string sprtStarBg;
        std::string sprtNameBg;
        std::string nameColorCode;
    };

    Ref<LazyLoader> sprtImg;
    Ref<Label> lblUserName;
    Ref<Label> lblRank;
    Ref<Label> lblPays;
    bool isEnableCurrentUserRankColor = false;
    Color currentUserRankTextColor{1, 1, 1, 1};
    Color currentUserDefaultTextColor{1, 1, 1, 1};
    std::vector<Ref<Object>> _Frame;
    Ref<TweenColor> tweenClrMoneyLine;
    Ref<Image> loyaltyStarBgSprt;
    Ref<Image> loyaltyNameBgSprt;
    std::string sprtDefaultLoyaltyNameBg;
    Ref<Image> sprtDefaultAvatarBg;
    std::vector<LoyaltyInput> loyaltyInputs;
    std::string nameDefaultColorCode;
    Ref<LazyLoader> vipLoyaltyImg;
    Ref<LazyLoader> avatarOutline;
    std::string avatarOutlineVersion;
    Ref<Object> highlightMe;
    std::string rankPrefixString;
    bool isAllowDefaultRankBg = false;
    std::string playerId;

    void SetAsset(Value target, const Args& dataList) override;
    /// The row's player's profile.
    void OnClickProfile();
    /// Another player's row opens their player card; the own row opens the emoji picker.
    void OnClickPlayerItem();
    /// The avatar frame's address for a rank (1 to 3 have their own; others and the player theirs).
    static std::string FrameAddress(const std::string& avOutLine, const std::string& version, int rank, bool me);

private:
    void SetLoyaltyBackgrounds(int rank);
    std::shared_ptr<PlayerRank> mPlayerRank;
};

template <> struct FieldTraits<LeaderBoardItemHandler::LoyaltyInput> {
    static void Parse(std::string_view t, LeaderBoardItemHandler::LoyaltyInput& out, FieldContext& ctx);
};

} // namespace hv
