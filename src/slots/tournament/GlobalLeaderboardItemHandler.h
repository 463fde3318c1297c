#pragma once
// One row of the global leaderboard: rank, name, chips, avatar and level, on a background that alternates.
#include "app/core/AssetParser.h"
#include <memory>
#include <string>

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
    Ref<LazyLoader> _GlobalLeaderImage;
    Ref<Label> _lblLevel;
    std::string playerId;
    bool isAddPrefixForRank = false;
    int usernameLength = 11;
    bool enableCodeElipsis = false;
    Ref<Image> _ItemBg;
    std::string isEvenBg;
    std::string isOddBg;

    void SetAsset(Value target, const Args& dataList) override;
    void Reset() override {}
    void DeInit() override {}

    std::shared_ptr<GlobalLeaderboardData> glbData;
};

} // namespace hv
