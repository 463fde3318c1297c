#pragma once
// One row of a classic (friends) leaderboard: avatar, name, level, chips, the friend mark and a like button. A row
// that is filled again with a new level plays its level tweens. The profile button opens the player's own profile
// on their row and the other player's profile elsewhere; the like button only turns itself off.
#include "app/core/AssetParser.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class Button;
class Label;
class LazyLoader;
class Tween;

class ClassicLeaderBoardItemHandler final : public AssetParser {
public:
    static constexpr int kNameLimit = 9;
    static void Describe(Class<ClassicLeaderBoardItemHandler>& c);

    Ref<LazyLoader> sprtImg;
    Ref<Label> lblUserName;
    Ref<Label> lblChipBalance;
    Ref<Label> lblLevel;
    Ref<Object> sprtFriend;
    std::vector<Ref<Tween>> mExecuteTweens;
    Ref<Button> _LikeIcon;
    std::string playerId;
    bool Currentuser = false;

    void SetAsset(Value target, const Args& dataList) override;
    void OnClickProfile();
    void OnClickLike();
};

} // namespace hv
