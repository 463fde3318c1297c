#pragma once
// The pop-up templates of an app mode, by role: the mode's dependencies name this asset as its common alerts.
//
//   <SlotPopupConfig AssetName="SlotPopups" _MigrationPopup="account/MigrationPopup" _ToastPopup="..."/>
//
// Each member is a template name, checked when the asset loads; an empty member means the mode has no such pop-up,
// and its opener shows nothing. The first four members are shared with the other editions' tables.
// Open() is the one way to show one: it logs "SlotPopupConfig Not Available" and opens nothing when the table or
// the template is missing.
#include "app/config/ZentConfig.h"
#include "engine/Handle.h"
#include <memory>
#include <string>

namespace hv {

class Object;

/// A template name that must exist when it is given.
struct PopupTemplate {
    std::string name;
    bool empty() const { return name.empty(); }
};

template <> struct FieldTraits<PopupTemplate> {
    static void Parse(std::string_view text, PopupTemplate& out, FieldContext& ctx);
};

#define HV_COMMON_POPUPS(X) X(_Settings) X(_LoginTOSPopup) X(_TOSPopup) X(_WebAuthentication)
// clang-format off
#define HV_SLOT_POPUPS(X) \
    X(_GuestConversion) X(_DailyBonus) X(_DailyBonusPreSpin) X(_JxpSettings) X(_GiftPopup) X(_FeedbackPopup) \
    X(_LikeUsPopup) X(_ProfilrPicPopup) X(_GameTypePopup) X(_Freindspopup) X(_ProfilePopup) X(_OtherUserProfile) \
    X(_ToastPopup) X(_DailyGoals) X(_DailyQuest) X(_JourneyQuest) X(_GlobalLeaderBoard) X(_SocialLeaderBoard) \
    X(_InboxPopup) X(_TrellisCardPopup) X(_SocialFriendsLeadersPopup) X(_UnFriendPopup) X(_KXLinkedPopup) \
    X(_ComingSoonPopup) X(_TournamentLeavePopup) X(_CharmsMeterAnimator) X(_HappyHourPopUp) X(_FBConnectPopup) \
    X(_LoyaltyMatrixPopup) X(_SweepStakesPopup) X(_HamburgerMainMenu) X(_LoginType) X(_MigrationPopup) \
    X(_TrellisWebViewContent) X(_KXMigrationLinkPopup) X(_VIPDetailsPopup) X(_ChangePassword) X(_SelfExclusion) \
    X(_SlotGameEntryInstructionPopup) X(_LowCreditsPopup) X(_FaceBookCoonectPopup) X(_PlayForFunPopup) \
    X(_SubLobbyPopup) X(_SubLobbyPopupVIP) X(_SearchGamePopup) X(_SearchGamePopupVIP) X(_ChooseAvatarPopup) \
    X(_GiftsGuestConversionPopup) X(_SocialSearchPopup) X(_GiftListPopup) X(TrellisConversionPopup) \
    X(TrellisConformPopup) X(_SocialConfirmPoup) X(_HowToPoupup) X(_EditProfilePopup)
// clang-format on

class BaseCommonPopupConfig : public ZentConfig {
public:
#define HV_POPUP_MEMBER(name) PopupTemplate name;
    HV_COMMON_POPUPS(HV_POPUP_MEMBER)
};

class SlotPopupConfig : public BaseCommonPopupConfig {
public:
    static constexpr const char* kAssetName = "SlotPopups";
    static void Describe(ConfigClass<SlotPopupConfig>& c);
    HV_SLOT_POPUPS(HV_POPUP_MEMBER)

    /// The table of the current app mode, or nothing (logged Critical).
    static std::shared_ptr<const SlotPopupConfig> Current();
    /// Instantiates the template of that field under `parent`; nothing (logged) when the table or template is
    /// missing or cannot be made.
    static Ref<Object> Open(PopupTemplate SlotPopupConfig::* field, Ref<Object> parent);
    /// Instantiates a template under the current scene's pop-up canvas; null when there is no template, scene or
    /// canvas.
    static Ref<Object> Show(const std::string& templateName);
#undef HV_POPUP_MEMBER
};

} // namespace hv
