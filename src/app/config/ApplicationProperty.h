#pragma once
// What the client knows about itself beside any user: its identity and version, the service base addresses (settings
// of the edition, see EditionSettings), a few app-level stored switches, the campaign code, and the clean-up after a
// client update. Stored values are read from the preferences at every access; nothing is cached.
//
// The six debug switches (AllowDataCollection, IgnoreHTTPData, IgnoreRtsData, IgnoreStackTrace, EnableStrictLog,
// EnableDebug) fall back to the developer settings while not stored; reading or setting a stored one also copies it
// into the developer settings, so code that reads those directly sees the stored choice from then on.
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct DrawData;
struct PrivacyPolicy;

class ApplicationProperty {
public:
    static constexpr const char* ACTIVEAPPVERSION_KEY = "ActiveVersion";
    static constexpr const char* APP_IDENTITY_KEY = "appIden";
    static constexpr const char* CLIENT_ITDEMTITY_KEY = "clientIdentity";
    static constexpr const char* DEVICE_NETWORK_TYPE = "network";
    static constexpr const char* CLIENT_VERSION_KEY = "appversion";
    static constexpr int REQUEST_MAX_POST_TIME = 40; // seconds a REST transfer may take
    static constexpr const char* CAMPAIGN_CODE_KEY = "cid_Code";

    // The prize-draw and privacy-policy blocks of the last app-version answer (the records are the account's).
    static inline std::shared_ptr<DrawData> PrizeDrawInfo;
    static inline std::shared_ptr<PrivacyPolicy> BroadcasterPrivacyPolicyInfo;

    static std::string ClientVersion() { return "2.0.0.29"; }
    static std::string AppIdentity() { return "HVQT"; }
    static std::string Skin() { return "HVQT"; }
    static std::string ClientIdentity() { return "AND_SA"; }
    static std::string DeviceUniqueIdentifier();

    static std::string AuthServerUrl();
    static std::string GiftServerUrl();
    static std::string FriendsServerUrl();
    static std::string QuestServerUrl();
    static std::string SweepStakesUrl();
    static std::string LogsServerUrl();
    static std::string CasinoSlotServiceUrl();
    /// The same address as the casino slot service.
    static std::string LeaderBoardServerUrl() { return CasinoSlotServiceUrl(); }
    static std::string GameServerUrl();
    /// Empty in this edition: then no show-game request is sent.
    static std::string TvGameServerUrl();

    static std::string ActiveAppVersion();
    static void ActiveAppVersion(const std::string& value);
    static std::string AssetRepoURL();
    /// Empty deletes the key.
    static void AssetRepoURL(const std::string& value);
    static std::string AssetRepoVersion();
    static void AssetRepoVersion(const std::string& value);
    static bool AllowDataCollection();
    static void AllowDataCollection(bool value);
    static bool IgnoreHTTPData();
    static void IgnoreHTTPData(bool value);
    static bool IgnoreRtsData();
    static void IgnoreRtsData(bool value);
    static bool IgnoreStackTrace();
    static void IgnoreStackTrace(bool value);
    static bool EnableStrictLog();
    static void EnableStrictLog(bool value);
    static bool EnableDebug();
    static void EnableDebug(bool value);
    static bool AllowRepoChange();
    static void AllowRepoChange(bool value);
    /// The client was started for a developer (`--developer`): it opens the developer screen first, and the
    /// sign-in screens' change-instance action works. Off for players; kept for the life of the process.
    static bool DeveloperMode();
    static void DeveloperMode(bool on);
    /// "ZENT" while none is stored; an empty value is ignored.
    static std::string Campaign_Code();
    static void Campaign_Code(const std::string& value);

    /// The full address of an endpoint of the Auth or Log service, for the native plugins; nothing for an unknown
    /// key or another service.
    static std::optional<std::string> GetServerRequestUrl(const std::string& key);
    /// Compares the stored client version with this one: none or another is cleaned up and replaced.
    static void ValidationApplicationUpdate();
    /// After a client update: the image cache and the stored asset-repository address and version go.
    static void CleanAllAppProperty();
};

} // namespace hv
