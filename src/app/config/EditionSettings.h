#pragma once
// The addresses of an edition: the back-end services' base addresses, the media and support hosts, and the
// operator's two sites. They are settings (the asset "EditionSettings"), never constants in code; `--server URL`
// points every one of them at one back end (UseServer). An address that is not set is empty, and so is the show
// game's service in this edition.
//
// A service address can also be overridden by a stored choice (the developer's instance switcher writes them): a
// stored override wins over both the asset and `--server`. Only https addresses, or plain http to this machine, are
// taken; anything else is refused when written and ignored when read.
#include "app/config/ZentConfig.h"
#include <optional>
#include <string>
#include <vector>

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

    /// The names of the service addresses that may be overridden ("AuthServerUrl", "GameServerUrl" ...).
    static const std::vector<std::string>& ServiceNames();
    /// The address in use for a named service; nothing for a name that is not one of ServiceNames.
    static std::optional<std::string> ServiceAddress(std::string_view name);
    /// Stores an override for a named service and applies it from the next read. An empty address removes the
    /// override (the edition's own address serves again). False, with nothing stored, for an unknown name or an
    /// address that is neither https nor plain http to this machine.
    static bool OverrideService(std::string_view name, const std::string& address);
    /// Whether an address may serve as a service address: https with a host, or http to a loopback host.
    static bool IsAcceptedAddress(std::string_view address);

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
