/*
 * Supplies the constants that need work at run time: addresses joined from an edition host and a
 * fixed path, flags taken from the preferences, and remote image paths. The flags are read
 * together once and kept, whereas the addresses and image paths are built at each call from the
 * values of that moment. A reset callback returns the kept flags and the settable fields to their
 * initial state.
 */
#include "app/config/Constants.h"
#include "app/config/EditionSettings.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"

namespace hv {

namespace {
constexpr const char* kHowToPlaySocPath = "/howtoplay/htpMedium/prog_index.m3u8";
constexpr const char* kHowToPlayFanPath = "/howtoplay/htpMedium_fan/prog_index.m3u8";
constexpr const char* kTermsOfServicePath = "/terms_of_service/index.html";
constexpr const char* kPrivacyPolicyPath = "/privacy_policy/index.html";

/// The flags the class reads from the preferences of the moment it is first used.
struct StoredFlags {
    bool isTestLocal = PlayerPrefs::GetInt(Constants::SIMULATORKEY) > 0;
    bool gamesAvailable = PlayerPrefs::GetInt(Constants::isToLoadNoGamesavailableKey) > 0;
    bool appState = PlayerPrefs::GetInt(Constants::appState) > 0;
    int notifySource = [] {
        auto value = PlayerPrefs::GetInt(Constants::NotificationSourceKey);
        return value > 0 ? static_cast<int>(value) : 0;
    }();
};
std::optional<StoredFlags>& Flags() {
    static std::optional<StoredFlags> flags;
    return flags;
}
// The first of the four getters to be called fixes the values of all four; a preference changed
// later is not seen until Flags is reset.
const StoredFlags& Read() {
    auto& flags = Flags();
    if (!flags) flags.emplace();
    return *flags;
}

// Without a host the result is empty rather than a bare path. No separator is added, so each path
// has to begin with its own slash.
std::string Joined(const std::string& host, const char* path) { return host.empty() ? std::string() : host + path; }

[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] {
    Flags().reset();
    Constants::IsGuestHaveEmail = false;
    Constants::REGISTERED_EMAIL_ID.reset();
    Constants::isGuestUser = Constants::isAutoLogin = Constants::isDemoGamePlay = false;
    // Lists the string parts by hand; one added to the class must be added here as well, or it
    // keeps its old text after a reset.
    for (auto* part : {&Constants::S3_ROOT, &Constants::FOLDER_PATH, &Constants::METHOD_AVATAR,
                       &Constants::METHOD_TROPHY, &Constants::METHOD_TROPHY_PREVIEW, &Constants::METHOD_PLAYER,
                       &Constants::METHOD_JERSEY, &Constants::METHOD_MARKET, &Constants::METHOD_SPORTS,
                       &Constants::METHOD_SPORTS_PROFILE, &Constants::METHOD_PURCHASE})
        part->clear();
});
} // namespace

std::string Constants::FILE_MOVIE_HOW_TO_PLAY_SOC() {
    return Joined(EditionSettings::Current().MediaHostUrl, kHowToPlaySocPath);
}
std::string Constants::FILE_MOVIE_HOW_TO_PLAY_FAN() {
    return Joined(EditionSettings::Current().MediaHostUrl, kHowToPlayFanPath);
}
std::string Constants::TERMS_OF_SERVICES() {
    return Joined(EditionSettings::Current().SupportHostUrl, kTermsOfServicePath);
}
std::string Constants::PRIVACY_POLICY() {
    return Joined(EditionSettings::Current().SupportHostUrl, kPrivacyPolicyPath);
}
std::string Constants::TRELLIS_CARD_USER_URL() { return EditionSettings::Current().TrellisCardUserUrl; }
std::string Constants::NON_TRELLIS_CARD_USER_URL() { return EditionSettings::Current().NonTrellisCardUserUrl; }

bool Constants::isTestLocal() { return Read().isTestLocal; }
bool Constants::isToLoadGamesavailableResponse() { return Read().gamesAvailable; }
bool Constants::APP_STATE() { return Read().appState; }
int Constants::NotifySource() { return Read().notifySource; }

std::string Constants::GetS3Path(S3PATH type) {
    // The order must follow the S3PATH enumerators, because the value is the index: S3PATH::Player
    // is 3 and picks METHOD_PLAYER.
    const std::string* parts[] = {&METHOD_AVATAR, &METHOD_TROPHY,         &METHOD_TROPHY_PREVIEW,
                                  &METHOD_PLAYER, &METHOD_JERSEY,         &METHOD_MARKET,
                                  &METHOD_SPORTS, &METHOD_SPORTS_PROFILE, &METHOD_PURCHASE};
    // A negative value turns into a very large unsigned index, so the one upper-bound test below
    // covers both ends.
    auto index = static_cast<size_t>(type);
    std::string base = S3_ROOT + FOLDER_PATH;
    return index < std::size(parts) ? base + *parts[index] : base;
}

} // namespace hv
