#include "devtools/screens/TempConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/config/EditionSettings.h"
#include "app/core/PlayerPrefs.h"
#include "devtools/screens/DeveloperScreen.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"

namespace hv {

HV_COMPONENT(TempConfig);

using Self = TempConfig;

namespace {
using Service = TempConfig::ServerInstanceEnum;

/// Each service's host on an instance: kInstancePrefix + host + "-" + name + kDomainSuffix.
struct InstanceHost {
    Service service;
    const char* host;
    std::string (*fallback)();
};
const InstanceHost kHosts[] = {
    {Service::Auth, "auth", &ApplicationProperty::AuthServerUrl},
    {Service::Game, "casino", &ApplicationProperty::CasinoSlotServiceUrl},
    {Service::TVShow, "tvshow", nullptr},
    {Service::Gift, "gift", &ApplicationProperty::GiftServerUrl},
    {Service::Logs, "logs", &ApplicationProperty::LogsServerUrl},
    {Service::LeaderBoard, "casino", &ApplicationProperty::CasinoSlotServiceUrl},
    {Service::Friends, "friends", &ApplicationProperty::FriendsServerUrl},
    {Service::Quest, "quest", &ApplicationProperty::QuestServerUrl},
    {Service::SweepStakes, "sweepstakes", &ApplicationProperty::SweepStakesUrl},
};

void Show(const Ref<Toggle>& toggle, bool on) {
    if (toggle) toggle->SetIsOnWithoutNotify(on);
}
void Show(const Ref<InputField>& field, const std::string& text) {
    if (field) field->SetTextWithoutNotify(text);
}
} // namespace

void Self::Describe(Class<Self>& c) {
    c.Field("ServerURLInputField", &Self::ServerURLInputField);
    c.Field("activeSererURL", &Self::activeSererURL);
    c.Field("_DebugEnabledLabel", &Self::_DebugEnabledLabel);
    c.Field("appVersionTxt", &Self::appVersionTxt);
    c.Field("pingHTTP", &Self::pingHTTP);
    c.Field("pingRts", &Self::pingRts);
    c.Field("_RepoURL", &Self::_RepoURL);
    c.Field("_RepoVersion", &Self::_RepoVersion);
    c.Field("_AllowRepoChangeText", &Self::_AllowRepoChangeText);
    c.Field("_AllowDcChangeText", &Self::_AllowDcChangeText);
    c.Field("_StackTraceChangeText", &Self::_StackTraceChangeText);
    c.Field("_RepoToggle", &Self::_RepoToggle);
    c.Field("_DebugToggle", &Self::_DebugToggle);
    c.Field("_DcToggle", &Self::_DcToggle);
    c.Field("_StackTraceToggle", &Self::_StackTraceToggle);
    c.Field("_StrictLogToggle", &Self::_StrictLogToggle);
    c.Field("_HTTPReqAndResToggle", &Self::_HTTPReqAndResToggle);
    c.Method("DebguEnabledChangeToggle", &Self::DebguEnabledChangeToggle);
    c.Method("AllowRepoChangeToggle", &Self::AllowRepoChangeToggle);
    c.Method("AllowDcChangeToggle", &Self::AllowDcChangeToggle);
    c.Method("StackTraceChangeToggle", &Self::StackTraceChangeToggle);
    c.Method("StrictLogChangeToggle", &Self::StrictLogChangeToggle);
    c.Method("HTTPRequestAndResponseLogChangeToggle", &Self::HTTPRequestAndResponseLogChangeToggle);
    c.Method("SetServerInstance", &Self::SetServerInstance);
    c.Method("OnClickBackListener", &Self::OnClickBackListener);
    c.Method("LoadSplashScreen", &Self::LoadSplashScreen);
    c.Method("ChangeInstance", &Self::ChangeInstance);
}

void Self::OnFirstFrame() {
    if (appVersionTxt) appVersionTxt->SetText(ApplicationProperty::ClientVersion());
    Show(_DebugToggle, ApplicationProperty::EnableDebug());
    Show(_DcToggle, ApplicationProperty::AllowDataCollection());
    Show(_StackTraceToggle, !ApplicationProperty::IgnoreStackTrace());
    Show(_StrictLogToggle, ApplicationProperty::EnableStrictLog());
    Show(_RepoToggle, ApplicationProperty::AllowRepoChange());
    Show(_HTTPReqAndResToggle, !ApplicationProperty::IgnoreHTTPData());
    Show(pingHTTP, std::to_string(Constants::ZENT_SERVER_PING_INTERVAL));
    Show(pingRts, std::to_string(Constants::ZENT_Rts_PING_INTERVAL));
    const std::string instance = GetServerInstance();
    if (activeSererURL) activeSererURL->SetText(instance);
    Show(ServerURLInputField, instance);
    if (auto repo = ApplicationProperty::AssetRepoURL(); !repo.empty()) Show(_RepoURL, repo);
    if (auto version = ApplicationProperty::AssetRepoVersion(); !version.empty()) Show(_RepoVersion, version);
}

void Self::DebguEnabledChangeToggle(bool on) { ApplicationProperty::EnableDebug(on); }
void Self::AllowRepoChangeToggle(bool on) { ApplicationProperty::AllowRepoChange(on); }
void Self::AllowDcChangeToggle(bool on) { ApplicationProperty::AllowDataCollection(on); }
void Self::StackTraceChangeToggle(bool on) { ApplicationProperty::IgnoreStackTrace(!on); }
void Self::StrictLogChangeToggle(bool on) { ApplicationProperty::EnableStrictLog(on); }
void Self::HTTPRequestAndResponseLogChangeToggle(bool on) { ApplicationProperty::IgnoreHTTPData(!on); }

void Self::SetServerInstance(std::string text) {
    if (text.empty()) return;
    PlayerPrefs::SetString(SERVER_INSTANCE, text);
    if (activeSererURL) activeSererURL->SetText(text);
}

void Self::LoadSplashScreen() { DeveloperScreen::LoadSplashScene(); }

std::string Self::GetServerInstance() {
    if (auto stored = PlayerPrefs::GetString(SERVER_INSTANCE); !stored.empty()) return stored;
    std::string address = EditionSettings::Current().AuthServerUrl;
    const std::string host = std::string(kInstancePrefix) + "auth-";
    if (address.find("auth") == std::string::npos) return address;
    if (address.starts_with(host)) address.erase(0, host.size());
    if (address.ends_with(kDomainSuffix)) address.erase(address.size() - std::string_view(kDomainSuffix).size());
    return address;
}

std::string Self::MakeInstanceURL(ServerInstanceEnum type) {
    const std::string instance = GetServerInstance();
    if (instance.starts_with("http")) return instance;
    for (const InstanceHost& host : kHosts) {
        if (host.service != type) continue;
        if (!instance.empty()) return std::string(kInstancePrefix) + host.host + "-" + instance + kDomainSuffix;
        return host.fallback ? host.fallback() : std::string();
    }
    return {};
}

} // namespace hv
