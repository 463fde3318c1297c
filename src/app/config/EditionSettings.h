#pragma once
// The addresses of an edition: the back-end services' base addresses, the media and support hosts, and the
// operator's two sites. They are settings (the asset "EditionSettings"), never constants in code; `--server URL`
// points every one of them at one back end (UseServer). An address that is not set is empty, and so is the show
// game's service in this edition.
#include "app/config/ZentConfig.h"

namespace hv {

class EditionSettings : public ZentConfig {
public:
    static constexpr const char* kAssetName = "EditionSettings";
    static void Describe(ConfigClass<EditionSettings>& c);

    /// The edition's settings, loaded on first use (empty addresses when the asset is missing), with any
    /// UseServer override applied.
    static const EditionSettings& Current();
    /// Points every address that is set at `baseUrl`: services, hosts and sites.
    static void UseServer(const std::string& baseUrl);
    /// Whether `url` is a web address on the origin of one of the edition's own addresses (its services, the game
    /// host, the card sites): the only pages the client loads from a server's answer and lets talk to it.
    static bool IsOwnPage(std::string_view url);

    std::string AuthServerUrl;
    std::string GiftServerUrl;
    std::string FriendsServerUrl;
    std::string QuestServerUrl;
    std::string SweepStakesUrl;
    std::string LogsServerUrl;
    std::string CasinoSlotServiceUrl;
    std::string GameServerUrl;
    std::string TvGameServerUrl;
    std::string MediaHostUrl;          // the how-to-play videos
    std::string SupportHostUrl;        // terms of service and privacy policy
    std::string TrellisCardUserUrl;    // the operator's member site
    std::string NonTrellisCardUserUrl; // the operator's public site
    std::string SupportMailbox;        // where the help buttons write to, unless the server names another
};

} // namespace hv
