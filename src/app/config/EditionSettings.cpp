#include "app/config/EditionSettings.h"
#include "app/core/GorvikUtils.h"
#include "app/core/ProcessStatics.h"
#include "base/Address.h"

namespace hv {

HV_CONFIG(EditionSettings);

namespace {
using Field = std::string EditionSettings::*;
constexpr Field kAddresses[] = {
    &EditionSettings::AuthServerUrl,         &EditionSettings::GiftServerUrl,  &EditionSettings::FriendsServerUrl,
    &EditionSettings::QuestServerUrl,        &EditionSettings::SweepStakesUrl, &EditionSettings::LogsServerUrl,
    &EditionSettings::CasinoSlotServiceUrl,  &EditionSettings::GameServerUrl,  &EditionSettings::TvGameServerUrl,
    &EditionSettings::MediaHostUrl,          &EditionSettings::SupportHostUrl, &EditionSettings::TrellisCardUserUrl,
    &EditionSettings::NonTrellisCardUserUrl,
};

struct Loaded {
    std::shared_ptr<EditionSettings> settings;
    std::string server; // the --server override; empty when none
};
Loaded& State() {
    static Loaded loaded;
    return loaded;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { State() = Loaded(); });

/// `address` on `server`: the server's scheme, host and port with the address's own path ("/site", "/media"), so
/// that each page keeps its place on the server the client is pointed at.
std::string OnServer(const std::string& server, const std::string& address) {
    auto parsed = hv::Address::Parse(address);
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

const EditionSettings& EditionSettings::Current() {
    auto& state = State();
    if (state.settings) return *state.settings;
    state.settings = std::dynamic_pointer_cast<EditionSettings>(ZentConfig::Load(kAssetName));
    if (!state.settings) {
        GorvikUtils::Log("Unable to load the edition settings; every address is empty", ZENTLogType::Critical);
        state.settings = std::make_shared<EditionSettings>();
    }
    if (!state.server.empty())
        for (auto address : kAddresses)
            if (!((*state.settings).*address).empty())
                (*state.settings).*address = OnServer(state.server, (*state.settings).*address);
    return *state.settings;
}

bool EditionSettings::IsOwnPage(std::string_view url) {
    const std::string origin = OriginOf(url);
    if (origin.rfind("http://", 0) != 0 && origin.rfind("https://", 0) != 0) return false;
    const EditionSettings& settings = Current();
    for (Field address : kAddresses)
        if (!(settings.*address).empty() && OriginOf(settings.*address) == origin) return true;
    return false;
}

void EditionSettings::UseServer(const std::string& baseUrl) {
    State().server = baseUrl;
    State().settings.reset(); // the next read applies it
}

} // namespace hv
