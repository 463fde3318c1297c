#pragma once
// The signed-in user's state, all class-wide. Stored properties read and write their preference at every access
// (nothing is cached) and survive restarts; the rest lives in memory for the session. The session service fills it
// from sign-in answers and clears it on sign-out; every screen reads it.
//
// A getter and its setter share the property's name: UserProperty::IsSoundEnable() reads, IsSoundEnable(false)
// writes. Records that belong to other subsystems are held by shared pointer to their (forward-declared) types;
// lists are shared too, so a reader sees later changes. A null pointer or an empty optional is "absent".
#include "app/config/ApplicationConfig.h"
#include "base/Decimal.h"
#include "base/EnumNames.h"
#include "base/Value.h"
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class ViewID;
struct LandingPageInfo;
struct KXConnectInfo;
struct SlotUserInfo;
struct SaleOfferNotificationData;
struct HoursEventListData;
struct GamblingInfo;
class AlertMessage;
struct NotificationCountData;

/// The one-time-code screen's state (the sign-in screens own its meaning).
enum class OTPViewState { NORMAL = 0, FORCE_ACTIVATE = 1, LINK_DEVICE = 2 };
HV_ENUM_NAMES(OTPViewState, NORMAL, FORCE_ACTIVATE, LINK_DEVICE)

enum class UserPlayMode { SOC = 0, RMG = 1, FAN = 2, NONE = 3 };
HV_ENUM_NAMES(UserPlayMode, SOC, RMG, FAN, NONE)

class UserProperty {
public:
    static constexpr const char* USER_ID = "UID";
    static constexpr const char* USER_EMAIL = "UEMAIL";
    static constexpr const char* MIGRATE_USER_LEVEL = "MULEVEL";
    static constexpr const char* OTPMESSAGE = "OTPMSG";
    static constexpr const char* OTP_VIEW_STATUS = "OTPVIEW";
    /// The name under which the session token travels in request bodies and real-time log-ins.
    static constexpr const char* ZENT_TOCKEN_KEY = "ZentToken";

    // ---- stored ----
    static std::optional<std::string> UserId();
    static void UserId(const std::string& value);
    static std::optional<std::string> UserEmail();
    static void UserEmail(const std::string& value);
    /// "?" while never stored.
    static std::string MigrateUserLevel();
    static void MigrateUserLevel(const std::string& value);
    static std::optional<std::string> OTPMessage();
    static void OTPMessage(const std::string& value);
    static OTPViewState OtpViewStatus();
    static void OtpViewStatus(OTPViewState value);
    static std::string UDID_EXTERNAL();
    static void UDID_EXTERNAL(const std::string& value);
    /// True while never stored.
    static bool IsSoundEnable();
    /// Stores the switch, pauses or resumes sound, sets the listener volume and broadcasts SoundPropertyUpdate,
    /// also when the value does not change.
    static void IsSoundEnable(bool value);
    static bool IsPlayerNameEnable();
    static void IsPlayerNameEnable(bool value);
    /// True while the terms have not been accepted.
    static bool IsTOSRequiered();
    static void IsTOSRequiered(bool value);
    static std::string FBlogFirstSpin();
    static void FBlogFirstSpin(const std::string& value);
    static UserPlayMode CurUserPlayMode();
    /// Consent flags that always read false (the consent screens store them; nothing reads them back true).
    static bool IsClickTrackingEnabled() { return false; }
    static void IsClickTrackingEnabled(bool value);
    static bool IsDataCollectionEnabled() { return false; }
    static void IsDataCollectionEnabled(bool value);
    static bool IsBRIXFeatureShown();
    static void IsBRIXFeatureShown(bool value);
    static bool IsShowLineBusting();
    static void IsShowLineBusting(bool value);
    static bool IsTrellisCardAttached();
    static void IsTrellisCardAttached(bool value);
    static std::string UnlocakedScreenLeagues();
    static void UnlocakedScreenLeagues(const std::string& value);
    static std::string AvatharUrl();
    static void AvatharUrl(const std::string& value);
    static std::string LastPlayedGameId();
    static void LastPlayedGameId(const std::string& value);
    /// NONE while never stored, or when the stored name is not a mode.
    static ApplicationConfig::Mode LastPlayedGame();
    static void LastPlayedGame(ApplicationConfig::Mode value);

    // ---- in memory ----
    static inline std::optional<std::string> UserDisplayName;
    static inline std::shared_ptr<std::vector<std::string>> OptionalPlayModes;
    static int AvailableModeCount() { return OptionalPlayModes ? static_cast<int>(OptionalPlayModes->size()) : 0; }
    static inline std::string SignUpBonusText;
    static const std::string& CurrentSportName() { return sCurrentSportName; }
    /// Kept in upper case.
    static void CurrentSportName(const std::string& value);
    static inline float PlayerVolumeOverride = 0;
    static std::string CurrentLeagueName() { return sCurrentLeagueName.value_or(""); }
    static void CurrentLeagueName(const std::string& value);
    static inline std::optional<Args> CharmsData;
    static inline std::string KambiURL;
    static inline std::shared_ptr<hv::LandingPageInfo> LandingPageInfo;
    static inline std::string FbBonus;
    static inline std::shared_ptr<std::vector<std::string>> ActivateLaterPopupInfo;
    static inline std::shared_ptr<KXConnectInfo> LinkTrellisCardPopupInfo;
    static inline std::shared_ptr<std::vector<std::shared_ptr<Record>>> LobbyTallcardAndCarouselSpinAndWinList;
    static inline std::string ChipBalance;
    /// When the server's answer that set ChipBalance arrived (real seconds since start), for a spin or a web game's
    /// wallet; 0 when no such answer has come. A balance that arrived earlier is older than ChipBalance.
    static inline double ChipBalanceReceivedTime = 0;
    static inline std::string SeasonScore;
    static inline double LoyaltyChipBalance = 0;
    static inline int SocialCount = 0;
    static inline std::shared_ptr<std::map<std::string, int>> NotificationBubbleCountList;
    static inline std::shared_ptr<std::map<std::string, std::shared_ptr<NotificationCountData>>>
        FeaturesUnreadOrProgressLevelList;
    static inline std::string TrellisCardRankName;
    static inline std::shared_ptr<SlotUserInfo> UserLevel;
    static inline std::shared_ptr<SaleOfferNotificationData> SALEOFFER;
    static inline std::shared_ptr<HoursEventListData> SALEOFFERTIMER;
    static inline bool IsSignup = false;
    static inline float LevelPercentage = 0;
    static inline int RateCount = 0;
    static inline bool EnableBRIXLobby = true;
    static inline std::string GameProvider, GameId, GameUrl;
    static inline bool IsFavouriteGame = false;
    static inline bool IsVIPuser = false;
    static inline std::shared_ptr<std::vector<std::shared_ptr<Record>>> CheckEmailProperties;
    /// "VIP" while the VIP lobby is open; absent once the regular lobby shows.
    static inline std::optional<std::string> LobbyType;
    static inline std::shared_ptr<GamblingInfo> GamblingHelplineInfo;
    static inline std::shared_ptr<std::vector<std::shared_ptr<AlertMessage>>> AlertActionsInfo;
    static inline std::shared_ptr<Record> SlotGameEntryInstruction;
    static inline std::shared_ptr<Record> PlayForFunInfo;
    static inline bool ReturnToTrellisScene = false;
    /// The landing page's way into the live show was taken without a session: the sign-in leads there.
    static inline bool ReturnToShow = false;

    // The names other screens know some of these by; the same storage.
    static inline std::string& mChipBalance = ChipBalance;
    static inline double& mLoyaltyChipBalance = LoyaltyChipBalance;
    static inline std::shared_ptr<SlotUserInfo>& userLevel = UserLevel;
    static inline std::shared_ptr<SaleOfferNotificationData>& saleOffer = SALEOFFER;
    static inline std::optional<Args>& charmsData = CharmsData;
    static inline std::string& mTrellisCardRankName = TrellisCardRankName;
    static inline int& mRateCount = RateCount;
    static inline int& mSocialCount = SocialCount;
    static inline std::shared_ptr<std::map<std::string, int>>& mNotificationBubbleCountList =
        NotificationBubbleCountList;
    static inline std::shared_ptr<std::map<std::string, std::shared_ptr<NotificationCountData>>>&
        mFeaturesUnReadMessageCountList = FeaturesUnreadOrProgressLevelList;
    static inline bool& enableBRIXLobby = EnableBRIXLobby;

    // ---- derived ----
    /// The current mode's lobby while a session is active, else the sign-in welcome view.
    static const ViewID* DEFAULT_VIEW();
    /// ChipBalance as a decimal; 0 when it is empty or not a number.
    static Decimal ChipBalanceDecimal();
    static void ChipBalanceDecimal(const Decimal& value);
    /// ChipBalance from a server answer that arrived at `receivedTime`.
    static void TakeChipBalance(const Decimal& value, double receivedTime);
    /// The localisation's language; an unknown code changes nothing.
    static std::string CHOOSEN_LANGUAGE();
    static void CHOOSEN_LANGUAGE(const std::string& value);

    // ---- operations ----
    /// The user name and external id of a sign-in answer's user block (the session service reads them off it).
    static void SetUserProperty(const std::optional<std::string>& userName,
                                const std::optional<std::string>& externalUuid);
    /// The channel and category of the session; empty values are ignored.
    static void SetChannelInfo(const std::string& channel, const std::string& category);
    static void ClearUserProperty();
    /// Leaving for the sign-in screens: session figures go, stored identity stays.
    static void ClearUserPropertyWhenSwitchToLogin();
    static void ClearUserInfo() {}
    /// Stores both consents when given, then shuts the three analytics logs down either way.
    static void UpdateDataCollectionPrefs(std::optional<bool> clickTracking, std::optional<bool> dataCollection);

    /// Tests: the league back to absent (part of the one reset of process statics).
    static void ResetLeague() { sCurrentLeagueName.reset(); }

private:
    static inline std::string sCurrentSportName;
    static inline std::optional<std::string> sCurrentLeagueName;
};

} // namespace hv
