#pragma once
// The profile pop-up of the profile manager, for another player of the rankings (and the player's own profile
// when it is opened this way): level and its bar, tier, message line, avatar, likes and the statistics, on two
// panels switched by their buttons, and the friendship state the answer gives. It opens on the profile panel.
#include "app/core/AssetParser.h"
#include <memory>
#include <optional>

namespace hv {

class Button;
class Label;
class LazyLoader;
class ProfileStatistics;
class ProgressBar;
struct ProfileSetting;
struct SlotProfileInfo;

enum class OtherUserConnecteStatus { NotConnected = 0, Connected = 1, AwaitingResponse = 2 };

class ProfilePopUp final : public AssetParser {
public:
    static void Describe(Class<ProfilePopUp>& c);

    Ref<Object> _GOUserProfile, _GOStatics;
    Ref<Button> _UserProfileBtn, _StaticsBtn;
    Ref<Label> _Level, _Name, _WhatInYourMind, _LoyaltyName, _LevelXpDesc, _PlayerID, _LikesCount;
    Ref<LazyLoader> _ProfileImg, _LoyaltyImg;
    Ref<ProfileStatistics> _ProfileStatistics;
    Ref<ProgressBar> _LevelXpSlider;
    Ref<Object> connectedUser, notConnectedUser;
    Ref<Label> fResponseMsg;
    std::shared_ptr<SlotProfileInfo> mProfileInfo;
    OtherUserConnecteStatus setUserConnectStat = OtherUserConnecteStatus::NotConnected;
    bool IsOtherProfile = false;

    /// The loader hands over [profile, extra data]: the pop-up shows that player.
    void SetAsset(Value target, const Args& data) override;
    void SetUserProfile(const std::shared_ptr<SlotProfileInfo>& profile, bool IsOtherUserProfile, bool switchTab,
                        bool isEnableTrellisTab, bool isVIP);
    void OnClickProfile();
    void OnClickStatices();
    void OnClickClose() { Close(); }

    /// The friendship state the profile block's flags give; nothing for a combination that says none.
    static std::optional<OtherUserConnecteStatus> ConnectStatus(const ProfileSetting& block);
    void ShowConnectStatus(OtherUserConnecteStatus status);

private:
    void SetProfileContent(const SlotProfileInfo& profile);
    void ShowPanel(bool statistics);
};

} // namespace hv
