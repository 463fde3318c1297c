#pragma once
// One row of a tournament ranking: rank (with its frame for the top places), avatar, name ("you" for the player),
// and the prize or score. The money-line row uses the same handler with nothing to fill.
#include "app/core/AssetParser.h"
#include "engine/Math.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

class Label;
class LazyLoader;
struct PlayerRank;

class LeaderBoardItemHandler final : public AssetParser {
public:
    static constexpr size_t kNameLimit = 10;
    static void Describe(Class<LeaderBoardItemHandler>& c);

    Ref<LazyLoader> sprtImg;
    Ref<Label> lblUserName;
    Ref<Label> lblRank;
    Ref<Label> lblPays;
    bool isEnableCurrentUserRankColor = false;
    Color currentUserRankTextColor{1, 1, 1, 1};
    Color currentUserDefaultTextColor{1, 1, 1, 1};
    std::vector<Ref<Object>> _Frame;
    Ref<LazyLoader> avatarOutline;
    std::string avatarOutlineVersion;
    Ref<Object> highlightMe;
    std::string rankPrefixString;
    std::string playerId;

    void SetAsset(Value target, const Args& dataList) override;
    /// The avatar frame's address for a rank (1 to 3 have their own; others and the player theirs).
    static std::string FrameAddress(const std::string& avOutLine, const std::string& version, int rank, bool me);

private:
    std::shared_ptr<PlayerRank> mPlayerRank;
};

} // namespace hv
