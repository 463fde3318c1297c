#pragma once
// The own profile's main tab: level and its progress, the VIP tier and the next one, the status line and the note,
// beside the shared fields. From it the player changes the avatar (the catalogue's pop-up) and edits the name and
// message line.
#include "net/HTTPResponse.h"
#include "social/profile/AbstractProfileHandler.h"

namespace hv {

class Label;
class LazyLoader;
class ProgressBar;

class HvProfileHandler final : public AbstractProfileHandler {
public:
    static void Describe(Class<HvProfileHandler>& c);
    static constexpr int kAvatarsPerPage = 28;

    Ref<Label> fResponseMsg, _Level, _CTBonus, _CTBonusName;
    float _CurrentLevel = 0, _CurrentTierLevel = 0;
    Ref<ProgressBar> _LevelXpSlider;
    Ref<Label> _LevelXpDesc;
    Ref<LazyLoader> _LoyaltyImg;
    Ref<Label> _LoyaltyName, _UserRank, _Desc;
    Ref<LazyLoader> _AvatarLoyaltyImg;
    Ref<Label> _NTLevel, _NTBonus, _NTBonusName;
    Ref<LazyLoader> _LoyaltyImgNT;
    float _NextTierLevel = 0;
    Ref<ProgressBar> _ProgressBar;
    Ref<Label> _Note;
    int pageNumber = 1;
    int itemPerPage = kAvatarsPerPage;
    std::shared_ptr<SlotProfileInfo> mInfo;

    void FillContent(const Args& data) override;
    void OnToggleChange(bool on) override;
    using AbstractProfileHandler::OnToggleChange;

    /// Fetches a page of the catalogue and opens the avatar pop-up with it.
    void OnClickChooseAvatar();
    void ChooseAvatarResponseListner(const HTTPResponse& response);
    /// Opens the pop-up that edits the name and message line.
    void OnClickEditProfile();

    /// The progress from the current tier's start to the next tier's: 0 when the next does not lie above.
    static float TierProgress(float level, float tierStart, float nextTierStart);
};

} // namespace hv
