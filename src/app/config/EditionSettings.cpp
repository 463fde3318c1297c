/*
 * Builds the edition's addresses once and answers questions about them from that copy. Current
 * loads the asset, moves the addresses to the chosen server, then lays the stored overrides on
 * top; the result stays in State until UseServer, OverrideService or a process reset drops it. The
 * changing methods never edit the loaded settings: they record the choice and let the next Current
 * rebuild everything. IsAcceptedAddress guards both ends, when an override is written and when it
 * is read back.
 */
#include "app/config/EditionSettings.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PlayerPrefs.h"
#include "app/core/ProcessStatics.h"
#include "base/Address.h"

namespace hv {

HV_CONFIG(EditionSettings);

namespace {
using Field = std::string EditionSettings::*;
// The fields that UseServer moves and IsOwnPage compares with. SupportMailbox is left out because
// it is where mail goes, not a page or service; a new address field has to be added here to take
// part in either.
constexpr Field kAddresses[] = {
    &EditionSettings::AuthServerUrl,         &EditionSettings::GiftServerUrl,  &EditionSettings::FriendsServerUrl,
    &EditionSettings::QuestServerUrl,        &EditionSettings::SweepStakesUrl, &EditionSettings::LogsServerUrl,
    &EditionSettings::CasinoSlotServiceUrl,  &EditionSettings::GameServerUrl,  &EditionSettings::TvGameServerUrl,
    &EditionSettings::MediaHostUrl,          &EditionSettings::SupportHostUrl, &EditionSettings::TrellisCardUserUrl,
    &EditionSettings::NonTrellisCardUserUrl,
};

/// The service addresses a stored choice may override, by the names the settings use.
struct Service {
    const char* name;
    Field field;
};
// A narrower list than kAddresses: the media and support hosts and the two card sites cannot be
// overridden. The names also form the preference keys, such as "ServiceAddress.GameServerUrl", so
// renaming one orphans the choices already stored under it.
constexpr Service kServices[] = {
    {"AuthServerUrl", &EditionSettings::AuthServerUrl},
    {"CasinoSlotServiceUrl", &EditionSettings::CasinoSlotServiceUrl},
    {"GameServerUrl", &EditionSettings::GameServerUrl},
    {"TvGameServerUrl", &EditionSettings::TvGameServerUrl},
    {"GiftServerUrl", &EditionSettings::GiftServerUrl},
    {"FriendsServerUrl", &EditionSettings::FriendsServerUrl},
    {"QuestServerUrl", &EditionSettings::QuestServerUrl},
    {"SweepStakesUrl", &EditionSettings::SweepStakesUrl},
    {"LogsServerUrl", &EditionSettings::LogsServerUrl},
};
constexpr std::string_view kOverridePrefix = "ServiceAddress.";

const Service* FindService(std::string_view name) {
    for (const Service& service : kServices)
        if (name == service.name) return &service;
    return nullptr;
}

std::string OverrideKey(const Service& service) { return std::string(kOverridePrefix) + service.name; }

/// A host that stays on this machine: "localhost", 127.0.0.0/8 written as four numbers, or ::1.
bool IsLoopbackName(std::string_view host) {
    if (host == "localhost" || host == "[::1]" || host == "::1") return true;
    int parts = 0;
    size_t at = 0;
    // Walks the host one dotted part at a time. With <=, a trailing dot still yields an empty last
    // part, which is refused. "127.1" passes both part checks but ends with parts at 2, so it is
    // refused at the end.
    while (at <= host.size()) {
        size_t end = host.find('.', at);
        if (end == std::string_view::npos) end = host.size();
        std::string_view part = host.substr(at, end - at);
        // The length and digit tests come before std::stoi, so it sees one to three digits and
        // cannot throw; "256" gets this far and fails on the range.
        if (part.empty() || part.size() > 3 || part.find_first_not_of("0123456789") != std::string_view::npos ||
            std::stoi(std::string(part)) > 255)
            return false;
        if (parts == 0 && part != "127") return false;
        ++parts;
        at = end + 1;
    }
    return parts == 4;
}

struct Loaded {
    std::shared_ptr<EditionSettings> settings;
    std::string server; // the --server override; empty when none
};
// One shared record for the whole process, built on first use so that it exists whichever static
// initialiser asks for it first.
Loaded& State() {
    static Loaded loaded;
    return loaded;
}
// Clears the server choice along with the settings, so neither carries over a process reset. The
// constant exists only to register the handler.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { State() = Loaded(); });

/// `address` on `server`: the server's scheme, host and port with the address's own path ("/site", "/media"), so
/// that each page keeps its place on the server the client is pointed at.
std::string OnServer(const std::string& server, const std::string& address) {
    auto parsed = hv::Address::Parse(address);
    // Trailing slashes go first because the path brings its own: a server ending in "/" joined
    // with "/media" gets one slash between them. An address whose path is empty or "/" becomes the
    // bare server.
    std::string base = server;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    if (!parsed || parsed->path.empty() || parsed->path == "/") return base;
    return base + parsed->path;
}
} // namespace

void EditionSettings::Describe(ConfigClass<EditionSettings>& c) {
    c.Field("AuthServerUrl", &EditionSettings::AuthServerUrl);
    c.Field("GiftServerUrl", &EditionSettings::GiftServerUrl);
    c.Field("FriendsServerUrl", &EditionSettings::FriendsServerUrl);
    c.Field("QuestServerUrl", &EditionSettings::QuestServerUrl);
    c.Field("SweepStakesUrl", &EditionSettings::SweepStakesUrl);
    c.Field("LogsServerUrl", &EditionSettings::LogsServerUrl);
    c.Field("CasinoSlotServiceUrl", &EditionSettings::CasinoSlotServiceUrl);
    c.Field("GameServerUrl", &EditionSettings::GameServerUrl);
    c.Field("TvGameServerUrl", &EditionSettings::TvGameServerUrl);
    c.Field("MediaHostUrl", &EditionSettings::MediaHostUrl);
    c.Field("SupportHostUrl", &EditionSettings::SupportHostUrl);
    c.Field("TrellisCardUserUrl", &EditionSettings::TrellisCardUserUrl);
    c.Field("NonTrellisCardUserUrl", &EditionSettings::NonTrellisCardUserUrl);
    c.Field("SupportMailbox", &EditionSettings::SupportMailbox);
}

// The reference points into the cached object, so it must not be kept across UseServer or
// OverrideService, which drop that object.
const EditionSettings& EditionSettings::Current() {
    auto& state = State();
    if (state.settings) return *state.settings;
    state.settings = std::dynamic_pointer_cast<EditionSettings>(ZentConfig::Load(kAssetName));
    if (!state.settings) {
        GorvikUtils::Log("Unable to load the edition settings; every address is empty", ZENTLogType::Critical);
        // Caching an empty object keeps callers free of null checks and stops the load and its log
        // line from repeating on each read.
        state.settings = std::make_shared<EditionSettings>();
    }
    // Addresses that the asset leaves empty stay empty, so a service the edition does not have is
    // not switched on by pointing the client at a server.
    if (!state.server.empty())
        for (auto address : kAddresses)
            if (!((*state.settings).*address).empty())
                (*state.settings).*address = OnServer(state.server, (*state.settings).*address);
    // Runs last so that a stored override beats both the asset and the server, and it fills an
    // address even where the asset has none. A stored value that fails the check is passed over,
    // leaving the address as it was.
    for (const Service& service : kServices)
        if (auto stored = PlayerPrefs::FindString(OverrideKey(service)); stored && IsAcceptedAddress(*stored))
            (*state.settings).*service.field = *stored;
    return *state.settings;
}

bool EditionSettings::IsOwnPage(std::string_view url) {
    const std::string origin = OriginOf(url);
    // Only web origins go on to the comparison, so a malformed or non-web page is turned away
    // before the settings are loaded.
    if (origin.rfind("http://", 0) != 0 && origin.rfind("https://", 0) != 0) return false;
    const EditionSettings& settings = Current();
    for (Field address : kAddresses)
        if (!(settings.*address).empty() && OriginOf(settings.*address) == origin) return true;
    return false;
}

const std::vector<std::string>& EditionSettings::ServiceNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Service& service : kServices)
            out.emplace_back(service.name);
        return out;
    }();
    return names;
}

// An empty string means a known service with no address set; nullopt means the name itself is
// unknown.
std::optional<std::string> EditionSettings::ServiceAddress(std::string_view name) {
    const Service* service = FindService(name);
    if (!service) return std::nullopt;
    return Current().*service->field;
}

bool EditionSettings::OverrideService(std::string_view name, const std::string& address) {
    const Service* service = FindService(name);
    if (!service) return false;
    if (address.empty()) {
        PlayerPrefs::DeleteKey(OverrideKey(*service));
    } else {
        // Checked before anything is written, so a refused address leaves the previous override
        // stored and in use.
        if (!IsAcceptedAddress(address)) return false;
        PlayerPrefs::SetString(OverrideKey(*service), address);
    }
    State().settings.reset(); // the next read applies it
    return true;
}

bool EditionSettings::IsAcceptedAddress(std::string_view address) {
    auto parsed = hv::Address::Parse(address);
    if (!parsed || !parsed->hasAuthority || parsed->host.empty()) return false;
    // Any host will do for https; the loopback test matters only for plain http.
    if (parsed->scheme == "https") return true;
    return parsed->scheme == "http" && IsLoopbackName(parsed->host);
}

// Kept in memory only, unlike a service override. An empty string ends the redirection, and the
// next read gives the asset's addresses again.
void EditionSettings::UseServer(const std::string& baseUrl) {
    State().server = baseUrl;
    State().settings.reset(); // the next read applies it
}

} // namespace hv
