/*
 * Holds the player's state for the whole client, in two groups. Stored properties go through
 * PlayerPrefs on each read and write, so they outlive the process, and outside a batch each write
 * asks for its own save. The others are static fields that start afresh with the process. The
 * clearing functions each drop a different part of this state, and the process reset puts the
 * fields back to their starting values without touching the stored ones.
 */
#include "app/core/UserProperty.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AppPlatform.h"
#include "app/core/BroadcastManager.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/platform/Audio.h"
#include <algorithm>

namespace hv {

namespace {
// These texts name entries in preferences already saved on devices; changing one makes the old
// value unreachable and the property falls back to its default.
constexpr const char* kSound = "ISSOUND";
constexpr const char* kPlayerName = "ISPLAYERNAME";
constexpr const char* kTermsOfService = "TOS";
constexpr const char* kFirstSpin = "FIRST_SPIN";
constexpr const char* kUserPlayMode = "USER_PLAY_MODE";
constexpr const char* kClickTracking = "clickTracking";
constexpr const char* kDataCollection = "dataCollection";
constexpr const char* kBrixFeature = "BRIXFeatureGame";
constexpr const char* kLineBusting = "SHOW_LINE_BUSTING";
constexpr const char* kTrellisCard = "KX_CARD_NAME";
constexpr const char* kUnlockedLeagues = "UnlocakedScreenLeagues";
constexpr const char* kAvatar = "AV";
constexpr const char* kLastGameId = "LAST_PLAYED_GAME_ID";
constexpr const char* kLastPlayedGame = "LastPlayedGame";
constexpr const char* kUnknownLevel = "?";
constexpr const char* kFirstSpinNotReported = "false";

// Reads an enum that was stored as its ToString text. An absent key, a value of another kind and a
// text that Parse does not know all give the fallback, so a caller cannot tell them apart.
template <class E> E StoredEnum(const char* key, E fallback) {
    auto text = PlayerPrefs::FindString(key);
    if (!text) return fallback;
    return Parse<E>(*text).value_or(fallback); // a damaged value reads as the default
}

// Puts the in-memory fields back to their starting values. A field added to the class needs a line
// here too, or its value leaks from one test into the next. The current league is not among them;
// the reset below handles it separately.
void ResetMemory() {
    using U = UserProperty;
    U::UserDisplayName.reset();
    U::OptionalPlayModes.reset();
    U::SignUpBonusText.clear();
    U::CurrentSportName("");
    U::PlayerVolumeOverride = 0;
    U::CharmsData.reset();
    U::KambiURL.clear();
    U::LandingPageInfo.reset();
    U::FbBonus.clear();
    U::ActivateLaterPopupInfo.reset();
    U::LinkTrellisCardPopupInfo.reset();
    U::LobbyTallcardAndCarouselSpinAndWinList.reset();
    U::ChipBalance.clear();
    U::ChipBalanceReceivedTime = 0;
    U::SeasonScore.clear();
    U::LoyaltyChipBalance = 0;
    U::SocialCount = 0;
    U::NotificationBubbleCountList.reset();
    U::FeaturesUnreadOrProgressLevelList.reset();
    U::TrellisCardRankName.clear();
    U::UserLevel.reset();
    U::SALEOFFER.reset();
    U::SALEOFFERTIMER.reset();
    U::IsSignup = false;
    U::LevelPercentage = 0;
    U::RateCount = 0;
    // Starts switched on, unlike the other flags here.
    U::EnableBRIXLobby = true;
    U::GameProvider.clear();
    U::GameId.clear();
    U::GameUrl.clear();
    U::IsFavouriteGame = false;
    U::IsVIPuser = false;
    U::CheckEmailProperties.reset();
    U::LobbyType.reset();
    U::GamblingHelplineInfo.reset();
    U::AlertActionsInfo.reset();
    U::SlotGameEntryInstruction.reset();
    U::PlayForFunInfo.reset();
    U::ReturnToTrellisScene = false;
    U::ReturnToShow = false;
}
} // namespace

[[maybe_unused]] static const bool kReset = ProcessStatics::OnReset([] {
    ResetMemory();
    UserProperty::ResetLeague();
});

// ---- stored ----

std::optional<std::string> UserProperty::UserId() { return PlayerPrefs::FindString(USER_ID); }
void UserProperty::UserId(const std::string& value) { PlayerPrefs::SetString(USER_ID, value); }
std::optional<std::string> UserProperty::UserEmail() { return PlayerPrefs::FindString(USER_EMAIL); }
void UserProperty::UserEmail(const std::string& value) { PlayerPrefs::SetString(USER_EMAIL, value); }
// An absent level reads as "?", whereas UserId and UserEmail return nothing, so here a caller
// cannot tell a missing level from a stored "?".
std::string UserProperty::MigrateUserLevel() { return PlayerPrefs::GetString(MIGRATE_USER_LEVEL, kUnknownLevel); }
void UserProperty::MigrateUserLevel(const std::string& value) { PlayerPrefs::SetString(MIGRATE_USER_LEVEL, value); }
std::optional<std::string> UserProperty::OTPMessage() { return PlayerPrefs::FindString(OTPMESSAGE); }
void UserProperty::OTPMessage(const std::string& value) { PlayerPrefs::SetString(OTPMESSAGE, value); }
OTPViewState UserProperty::OtpViewStatus() { return StoredEnum(OTP_VIEW_STATUS, OTPViewState::NORMAL); }
void UserProperty::OtpViewStatus(OTPViewState value) { PlayerPrefs::SetString(OTP_VIEW_STATUS, ToString(value)); }
std::string UserProperty::UDID_EXTERNAL() { return PlayerPrefs::GetString("UDID_EXTERNAL"); }
void UserProperty::UDID_EXTERNAL(const std::string& value) { PlayerPrefs::SetString("UDID_EXTERNAL", value); }

bool UserProperty::IsSoundEnable() { return PlayerPrefs::GetFlag(kSound, true); }

// The setting is stored and applied to the audio before the broadcast, so a listener that reads
// IsSoundEnable in its handler already sees the new value. Without an audio device it is still
// stored and announced.
void UserProperty::IsSoundEnable(bool value) {
    PlayerPrefs::SetFlag(kSound, value);
    if (auto* audio = AppPlatform::Audio()) {
        audio->SetPaused(!value);
        audio->SetListenerVolume(value ? 1.f : 0.f);
    }
    // Listeners get a list of one item, the new state as a bool.
    BroadcastManager::BroadcastMessage(BroadcastKeys::SoundPropertyUpdate, Args{Value(value)});
}

bool UserProperty::IsPlayerNameEnable() { return PlayerPrefs::GetFlag(kPlayerName, true); }
void UserProperty::IsPlayerNameEnable(bool value) { PlayerPrefs::SetFlag(kPlayerName, value); }

// The presence of the key is the whole answer, and its value is not read: with no entry the terms
// are still required, with any entry they are not.
bool UserProperty::IsTOSRequiered() { return !PlayerPrefs::HasKey(kTermsOfService); }

// Works inversely to the other flags: true deletes the entry and false writes one. Storing a 0 or
// "False" instead of deleting would read back as not required.
void UserProperty::IsTOSRequiered(bool value) {
    if (value)
        PlayerPrefs::DeleteKey(kTermsOfService);
    else
        PlayerPrefs::SetInt(kTermsOfService, 1);
}

// The answer is a text, not a flag. An absent entry and a stored empty text both read as "false".
std::string UserProperty::FBlogFirstSpin() {
    auto text = PlayerPrefs::GetString(kFirstSpin);
    return text.empty() ? kFirstSpinNotReported : text;
}
void UserProperty::FBlogFirstSpin(const std::string& value) { PlayerPrefs::SetString(kFirstSpin, value); }

// The match is exact, including letter case, so an absent entry, "fan" or any unknown text gives
// SOC.
UserPlayMode UserProperty::CurUserPlayMode() {
    auto text = PlayerPrefs::GetString(kUserPlayMode);
    if (text == "FAN") return UserPlayMode::FAN;
    if (text == "RMG") return UserPlayMode::RMG;
    return UserPlayMode::SOC;
}

void UserProperty::IsClickTrackingEnabled(bool value) { PlayerPrefs::SetFlag(kClickTracking, value); }
void UserProperty::IsDataCollectionEnabled(bool value) { PlayerPrefs::SetFlag(kDataCollection, value); }
bool UserProperty::IsBRIXFeatureShown() { return PlayerPrefs::GetFlag(kBrixFeature, false); }
void UserProperty::IsBRIXFeatureShown(bool value) { PlayerPrefs::SetFlag(kBrixFeature, value); }
// Kept as the number 0 or 1, not as the texts SetFlag writes. Reading it with GetFlag would meet
// another kind of value and give the default, so getter and setter have to change together.
bool UserProperty::IsShowLineBusting() { return PlayerPrefs::GetInt(kLineBusting) != 0; }
void UserProperty::IsShowLineBusting(bool value) { PlayerPrefs::SetInt(kLineBusting, value ? 1 : 0); }
// Also a number, though the key speaks of a card name: 0 or no entry means not attached.
bool UserProperty::IsTrellisCardAttached() { return PlayerPrefs::GetInt(kTrellisCard) != 0; }
void UserProperty::IsTrellisCardAttached(bool value) { PlayerPrefs::SetInt(kTrellisCard, value ? 1 : 0); }
std::string UserProperty::UnlocakedScreenLeagues() { return PlayerPrefs::GetString(kUnlockedLeagues); }
void UserProperty::UnlocakedScreenLeagues(const std::string& value) { PlayerPrefs::SetString(kUnlockedLeagues, value); }
std::string UserProperty::AvatharUrl() { return PlayerPrefs::GetString(kAvatar); }
void UserProperty::AvatharUrl(const std::string& value) { PlayerPrefs::SetString(kAvatar, value); }
std::string UserProperty::LastPlayedGameId() { return PlayerPrefs::GetString(kLastGameId); }
void UserProperty::LastPlayedGameId(const std::string& value) { PlayerPrefs::SetString(kLastGameId, value); }

ApplicationConfig::Mode UserProperty::LastPlayedGame() {
    return StoredEnum(kLastPlayedGame, ApplicationConfig::Mode::NONE);
}
void UserProperty::LastPlayedGame(ApplicationConfig::Mode value) {
    // Stored by name rather than by number, so reordering the enum does no harm, but renaming a
    // value makes the old entry read as NONE.
    PlayerPrefs::SetString(kLastPlayedGame, ToString(value));
}

// ---- in memory ----

void UserProperty::CurrentSportName(const std::string& value) { sCurrentSportName = ToUpper(value); }

// Held in upper case like the sport name, so "nfl" is kept as "NFL".
void UserProperty::CurrentLeagueName(const std::string& value) { sCurrentLeagueName = ToUpper(value); }

// ---- derived ----

const ViewID* UserProperty::DEFAULT_VIEW() { return ApplicationConfig::Instance().DEFAULT_VIEW(); }

// ChipBalance is kept as text and parsed on each call. Text that does not parse counts as zero, so
// a caller that must tell "no balance yet" from a balance of zero has to look at ChipBalance
// itself.
Decimal UserProperty::ChipBalanceDecimal() { return Decimal::Parse(ChipBalance).value_or(Decimal()); }

// Leaves ChipBalanceReceivedTime as it was; TakeChipBalance sets both together.
void UserProperty::ChipBalanceDecimal(const Decimal& value) { ChipBalance = value.ToString(); }

// Does not compare times: a balance with an older receivedTime replaces a newer one, so a caller
// that cares about order must check before calling.
void UserProperty::TakeChipBalance(const Decimal& value, double receivedTime) {
    ChipBalance = value.ToString();
    ChipBalanceReceivedTime = receivedTime;
}

std::string UserProperty::CHOOSEN_LANGUAGE() {
    // Empty when no engine exists, so this can be called before start-up or in tests without one.
    return Engine::Exists() ? Engine::Get().GetTexts().Language() : std::string();
}

void UserProperty::CHOOSEN_LANGUAGE(const std::string& value) {
    if (!Engine::Exists()) return;
    auto& texts = Engine::Get().GetTexts();
    auto known = texts.Languages();
    // A language the texts do not list is ignored and the current one stays.
    if (std::find(known.begin(), known.end(), value) != known.end()) texts.SetLanguage(value);
}

// ---- operations ----

void UserProperty::SetUserProperty(const std::optional<std::string>& userName,
                                   const std::optional<std::string>& externalUuid) {
    // Nothing leaves the stored value alone, but an empty text is a value and overwrites it. The
    // user name goes into the entry that UserId reads.
    if (userName) UserId(*userName);
    if (externalUuid) UDID_EXTERNAL(*externalUuid);
}

void UserProperty::SetChannelInfo(const std::string& channel, const std::string& category) {
    // Here an empty text means "not given" and keeps the current name, so this function cannot
    // clear either one.
    if (!channel.empty()) CurrentSportName(channel);
    if (!category.empty()) CurrentLeagueName(category);
}

// Drops only the sale offer, its timer and two pop-ups' data; balances, level and stored
// properties stay.
void UserProperty::ClearUserProperty() {
    SALEOFFER.reset();
    SALEOFFERTIMER.reset();
    ActivateLaterPopupInfo.reset();
    LinkTrellisCardPopupInfo.reset();
}

// Forgets what belongs to the player who is leaving: counts, balances, level, lobby and alerts.
// The stored id and e-mail stay, and so do the sale offer and pop-up data that ClearUserProperty
// drops.
void UserProperty::ClearUserPropertyWhenSwitchToLogin() {
    if (NotificationBubbleCountList) NotificationBubbleCountList->clear();
    NotificationBubbleCountList.reset();
    if (FeaturesUnreadOrProgressLevelList) FeaturesUnreadOrProgressLevelList->clear();
    FeaturesUnreadOrProgressLevelList.reset();
    // The one stored property changed here, so this reset also holds after a restart.
    IsShowLineBusting(false);
    ChipBalance.clear();
    // Cleared with the balance, so that the old player's time is not left beside an empty balance.
    ChipBalanceReceivedTime = 0;
    LoyaltyChipBalance = 0;
    UserLevel.reset();
    // Set to an empty text, while ResetMemory leaves no name at all; code that tests only for
    // presence will find one here.
    UserDisplayName = std::string();
    SocialCount = 0;
    LobbyType.reset();
    AlertActionsInfo.reset();
    IsFavouriteGame = false;
    IsVIPuser = false;
}

// A missing answer keeps the stored choice. The neighbour is called last, once the new choices are
// stored, and also when neither was given.
void UserProperty::UpdateDataCollectionPrefs(std::optional<bool> clickTracking, std::optional<bool> dataCollection) {
    if (clickTracking) IsClickTrackingEnabled(*clickTracking);
    if (dataCollection) IsDataCollectionEnabled(*dataCollection);
    AppNeighbours::Call(AppNeighbours::Get().deInitDataCollection);
}

} // namespace hv
