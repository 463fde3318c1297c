#pragma once
// One row of the global leaderboard: rank, name, chips, avatar with its frame, the VIP tier's picture and the
// level, on a background that alternates. The frame is the row's own picture, or with getAvatarOutlineLocal one of
// two local sprites: the first for friends, the second for everyone else.
#include "app/core/AssetParser.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Image;
class Label;
class LazyLoader;
struct GlobalLeaderboardData;

class GlobalLeaderboardItemHandler final : public AssetParser {
public:
    static void Describe(Class<GlobalLeaderboardItemHandler>& c);

    Ref<Label> _UserName;
    Ref<Label> _UserRank;
    Ref<Label> _TotalChips;
    std::string _ScrollClip; // played when the list is dragged
    Ref<LazyLoader> _GlobalLeaderImage;
    Ref<LazyLoader> _avatarOutline;
    Ref<LazyLoader> _loyaltyIcon;
    Ref<Label> _lblLevel;
    std::string playerId;
    bool isAddPrefixForRank = false;
    int usernameLength = 11;
    bool enableCodeElipsis = false;
    Ref<Image> _ItemBg;
    std::string isEvenBg;
    std::string isOddBg;
    bool getAvatarOutlineLocal = false;
    std::vector<std::string> sprtListAvatarOutline;
    Ref<Image> _SprtAvatarOutline;

    void SetAsset(Value target, const Args& dataList) override;
    void OnDragScrollView();
    /// The player's profile, through the profile screens.
    void OnClickProfile();
    /// The player's profile, fetched and shown at once.
    void OnClickOtherProfile();
    void Reset() override {}
    void DeInit() override {}

    std::shared_ptr<GlobalLeaderboardData> glbData;
};

} // namespace hv
