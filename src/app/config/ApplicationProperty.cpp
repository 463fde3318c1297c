/*
 * Answers questions about the client from three sources: the edition settings for service
 * addresses, the stored preferences for versions, switches and the campaign code, and process
 * memory for developer mode. The debug switches pass through ReadSwitch and WriteSwitch, which
 * keep the stored value and the developer settings in step. ValidationApplicationUpdate compares
 * the stored version with the built-in one and, when they differ, drops the cached images and the
 * asset-repository values.
 */
#include "app/config/ApplicationProperty.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/DeveloperSettings.h"
#include "app/config/EditionSettings.h"
#include "app/core/AppNeighbours.h"
#include "app/core/AppPlatform.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"

namespace hv {

namespace {
// These strings are the persisted keys. Changing one leaves a value stored under the old key
// unread, so the switch or address falls back to its default.
constexpr const char* kAssetRepoUrl = "AssetRepoURL";
constexpr const char* kAssetRepoVersion = "AssetRepoVersion";
constexpr const char* kAllowDataCollection = "AllowDataCollection";
constexpr const char* kIgnoreHttpData = "IgnoreHTTPData";
constexpr const char* kIgnoreRtsData = "IgnoreRtsData";
constexpr const char* kIgnoreStackTrace = "IgnoreStackTrace";
constexpr const char* kEnableStrictLog = "EnableStrictLog";
constexpr const char* kEnableDebug = "EnableDebug";
constexpr const char* kAllowRepoChange = "AllowRepoChange";
constexpr const char* kDefaultCampaignCode = "ZENT";

using Switch = bool DeveloperSettings::*;

/// A stored switch, copied into the developer settings when stored; their value while not.
bool ReadSwitch(const char* key, Switch member, std::optional<bool> fallback = std::nullopt) {
    auto& settings = ApplicationConfig::DeveloperConfig();
    if (auto stored = PlayerPrefs::FindFlag(key)) {
        settings.*member = *stored;
        return *stored;
    }
    // With nothing stored, the developer settings are left untouched. An explicit fallback wins
    // over the member; without one the member's present value is the answer.
    return fallback.value_or(settings.*member);
}

// Writes both places at once, so code reading the developer settings directly sees the new value
// without a ReadSwitch call in between.
void WriteSwitch(const char* key, Switch member, bool value) {
    PlayerPrefs::SetFlag(key, value);
    ApplicationConfig::DeveloperConfig().*member = value;
}

// An empty value is never stored through here: it removes the key, which is how
// CleanAllAppProperty clears the repository values.
void SetOrDelete(const char* key, const std::string& value) {
    if (value.empty())
        PlayerPrefs::DeleteKey(key);
    else
        PlayerPrefs::SetString(key, value);
}

// Removes the whole run of the character, not just one: "host//" becomes "host". Empty input stays
// empty.
std::string TrimmedEnd(std::string s, char c) {
    while (!s.empty() && s.back() == c)
        s.pop_back();
    return s;
}
std::string TrimmedStart(std::string s, char c) {
    size_t i = 0;
    while (i < s.size() && s[i] == c)
        ++i;
    // When the string holds nothing but the character, i equals the size, and substr at that
    // position gives an empty string rather than throwing.
    return s.substr(i);
}

// Returned by reference, so the setter and the reset callback write the same variable the getter
// reads.
bool& DeveloperModeFlag() {
    static bool on = false;
    return on;
}

// The constant exists only for its initialiser, which registers the callback during static
// initialisation. A new process-wide value in this class needs a line here, or it survives a
// reset.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] {
    DeveloperModeFlag() = false;
    ApplicationProperty::PrizeDrawInfo.reset();
    ApplicationProperty::BroadcasterPrivacyPolicyInfo.reset();
});
} // namespace

std::string ApplicationProperty::DeviceUniqueIdentifier() { return AppPlatform::DeviceId(); }

std::string ApplicationProperty::AuthServerUrl() { return EditionSettings::Current().AuthServerUrl; }
std::string ApplicationProperty::GiftServerUrl() { return EditionSettings::Current().GiftServerUrl; }
std::string ApplicationProperty::FriendsServerUrl() { return EditionSettings::Current().FriendsServerUrl; }
std::string ApplicationProperty::QuestServerUrl() { return EditionSettings::Current().QuestServerUrl; }
std::string ApplicationProperty::SweepStakesUrl() { return EditionSettings::Current().SweepStakesUrl; }
std::string ApplicationProperty::LogsServerUrl() { return EditionSettings::Current().LogsServerUrl; }
std::string ApplicationProperty::CasinoSlotServiceUrl() { return EditionSettings::Current().CasinoSlotServiceUrl; }
std::string ApplicationProperty::GameServerUrl() { return EditionSettings::Current().GameServerUrl; }
std::string ApplicationProperty::TvGameServerUrl() { return EditionSettings::Current().TvGameServerUrl; }

bool ApplicationProperty::DeveloperMode() { return DeveloperModeFlag(); }
void ApplicationProperty::DeveloperMode(bool on) { DeveloperModeFlag() = on; }

std::string ApplicationProperty::ActiveAppVersion() { return PlayerPrefs::GetString(ACTIVEAPPVERSION_KEY); }
void ApplicationProperty::ActiveAppVersion(const std::string& value) {
    PlayerPrefs::SetString(ACTIVEAPPVERSION_KEY, value);
}
std::string ApplicationProperty::AssetRepoURL() { return PlayerPrefs::GetString(kAssetRepoUrl); }
void ApplicationProperty::AssetRepoURL(const std::string& value) { SetOrDelete(kAssetRepoUrl, value); }
std::string ApplicationProperty::AssetRepoVersion() { return PlayerPrefs::GetString(kAssetRepoVersion); }
void ApplicationProperty::AssetRepoVersion(const std::string& value) { SetOrDelete(kAssetRepoVersion, value); }

bool ApplicationProperty::AllowDataCollection() {
    // The explicit true means an unstored switch answers true whatever _AllowDataCollection holds;
    // the other switches here pass no fallback and answer with their member.
    return ReadSwitch(kAllowDataCollection, &DeveloperSettings::_AllowDataCollection, true);
}
void ApplicationProperty::AllowDataCollection(bool value) {
    WriteSwitch(kAllowDataCollection, &DeveloperSettings::_AllowDataCollection, value);
}
bool ApplicationProperty::IgnoreHTTPData() {
    return ReadSwitch(kIgnoreHttpData, &DeveloperSettings::_IgnoreHTTPMessage);
}
void ApplicationProperty::IgnoreHTTPData(bool value) {
    WriteSwitch(kIgnoreHttpData, &DeveloperSettings::_IgnoreHTTPMessage, value);
}
bool ApplicationProperty::IgnoreRtsData() { return ReadSwitch(kIgnoreRtsData, &DeveloperSettings::_IgnoreRtsMessage); }
void ApplicationProperty::IgnoreRtsData(bool value) {
    WriteSwitch(kIgnoreRtsData, &DeveloperSettings::_IgnoreRtsMessage, value);
}
bool ApplicationProperty::IgnoreStackTrace() {
    return ReadSwitch(kIgnoreStackTrace, &DeveloperSettings::_IgnoreAllStackTrace);
}
void ApplicationProperty::IgnoreStackTrace(bool value) {
    WriteSwitch(kIgnoreStackTrace, &DeveloperSettings::_IgnoreAllStackTrace, value);
}
bool ApplicationProperty::EnableStrictLog() {
    return ReadSwitch(kEnableStrictLog, &DeveloperSettings::_EnableStrictLog);
}
void ApplicationProperty::EnableStrictLog(bool value) {
    WriteSwitch(kEnableStrictLog, &DeveloperSettings::_EnableStrictLog, value);
}
bool ApplicationProperty::EnableDebug() { return ReadSwitch(kEnableDebug, &DeveloperSettings::_AllowDebugLog); }
void ApplicationProperty::EnableDebug(bool value) {
    WriteSwitch(kEnableDebug, &DeveloperSettings::_AllowDebugLog, value);
}
// Unlike the switches above, this one has no counterpart in the developer settings: it goes
// straight to the preferences and is true while not stored.
bool ApplicationProperty::AllowRepoChange() { return PlayerPrefs::GetFlag(kAllowRepoChange, true); }
void ApplicationProperty::AllowRepoChange(bool value) { PlayerPrefs::SetFlag(kAllowRepoChange, value); }

std::string ApplicationProperty::Campaign_Code() {
    return PlayerPrefs::GetString(CAMPAIGN_CODE_KEY, kDefaultCampaignCode);
}
void ApplicationProperty::Campaign_Code(const std::string& value) {
    if (!value.empty()) PlayerPrefs::SetString(CAMPAIGN_CODE_KEY, value);
}

std::optional<std::string> ApplicationProperty::GetServerRequestUrl(const std::string& key) {
    auto& lookup = AppNeighbours::Get().uriEntry;
    // The lookup is a hook that may not be set; an unset hook gives the same empty result as an
    // unknown key.
    auto entry = lookup ? lookup(key) : std::nullopt;
    if (!entry) return std::nullopt;
    std::string base;
    // The service name must match exactly, including case. Another service needs its own branch
    // here before its endpoints resolve.
    if (entry->serviceDisplayName == "Auth")
        base = AuthServerUrl();
    else if (entry->serviceDisplayName == "Log")
        base = LogsServerUrl();
    else
        return std::nullopt;
    // Slashes are trimmed on both sides of the first joint so that exactly one remains: base
    // "host/", path "/v1/user" and uri "login" give "host/v1/user/login".
    return TrimmedEnd(base, '/') + "/" + TrimmedStart(entry->servicePath, '/') + "/" + entry->uri;
}

void ApplicationProperty::ValidationApplicationUpdate() {
    auto stored = ActiveAppVersion();
    if (stored == ClientVersion()) return;
    if (stored.empty()) {
        ActiveAppVersion(ClientVersion());
        CleanAllAppProperty();
        return;
    }
    // The version is recorded after the clean-up, so if the clean-up does not finish, the old
    // version is still stored and the next call cleans again.
    CleanAllAppProperty();
    ActiveAppVersion(ClientVersion());
}

// Only the image cache and two repository keys are touched; the stored switches, the campaign code
// and the active version stay.
void ApplicationProperty::CleanAllAppProperty() {
    AppNeighbours::Call(AppNeighbours::Get().cleanImageCache);
    AssetRepoURL("");
    AssetRepoVersion("");
}

} // namespace hv
