/*
 * Keeps a single component alive across scenes and lets it answer bus messages and the app's pause
 * and focus events. Init stores that component in a process-wide reference, then sends the device
 * plugin its properties. Bus registration waits for the first frame and is undone on destruction,
 * with mRegistered joining the two. Chip-store and campaign messages go through the
 * StartupNeighbours hooks, while the lobby message loads a view directly.
 */
#include "app/startup/ZentAppEventListener.h"
#include "app/config/ApplicationConfig.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/core/AppPlatform.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/core/PersistentObject.h"
#include "app/core/ProcessStatics.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/platform/Audio.h"
#include "media/device/ZentSystemProperty.h"

namespace hv {

HV_COMPONENT(ZentAppEventListener);

namespace {
const std::vector<BroadcastKeys> kKeys = {BroadcastKeys::CAMPAIGN, BroadcastKeys::BuyChips, BroadcastKeys::Lobby};
Ref<ZentAppEventListener>& Newest() {
    static Ref<ZentAppEventListener> instance;
    return instance;
}
// The reference is a static, so it would outlive a reset of the process statics if it were not
// cleared here, and Instance would still hand out the former listener.
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { Newest() = nullptr; });

bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }
} // namespace

void ZentAppEventListener::Describe(Class<ZentAppEventListener>& c) { c.Method("Log", &ZentAppEventListener::Log); }

void ZentAppEventListener::Init() {
    // One listener for the whole client: the splash may be entered again (and the landing road makes it before
    // the splash), and a second listener on the bus would open the store or the lobby twice for one message.
    KeepPersistent(Newest(), Name);
    ZentSystemProperty properties = ZentSystemProperty::FromApp();
    // The session token lives in protected storage, with the session service; plain preferences never hold it.
    properties.ZentToken = StartupNeighbours::Text(StartupNeighbours::Get().sessionToken);
    // The JSON is made from this local object, so the token has to be set before this call.
    ZentSystemPropertyPluginHandler::_RequestSystemProperties(properties.ToJSON());
}

Ref<ZentAppEventListener> ZentAppEventListener::Instance() { return Newest(); }

void ZentAppEventListener::InitSocialPlugin() { StartupNeighbours::Call(StartupNeighbours::Get().initLocationPlugin); }

void ZentAppEventListener::Log(const std::string& text) { GorvikUtils::Log(text); }

void ZentAppEventListener::OnFirstFrame() {
    BroadcastManager::AddListener(kKeys, Ref<Component>(this));
    mRegistered = true;
}

void ZentAppEventListener::OnDestroyed() {
    // A component destroyed before its first frame has not joined the bus, so there is nothing to
    // remove.
    if (mRegistered) BroadcastManager::RemoveListener(kKeys, Ref<Component>(this));
}

// The flag is ignored: pausing and resuming both apply the stored sound choice again.
void ZentAppEventListener::OnAppPause(bool) { ApplySoundChoice(); }
void ZentAppEventListener::OnAppFocus(bool) { ApplySoundChoice(); }

void ZentAppEventListener::ApplySoundChoice() {
    if (IAudio* audio = AppPlatform::Audio()) audio->SetPaused(!UserProperty::IsSoundEnable());
}

void ZentAppEventListener::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& data) {
    if (!data || data->Empty()) return;
    auto& hooks = StartupNeighbours::Get();
    switch (key) {
    case BroadcastKeys::BuyChips:
        StartupNeighbours::Call(hooks.buyChips);
        return;
    case BroadcastKeys::CAMPAIGN:
        for (const Value& element : *data) {
            // An unset hook gives an empty id, which IsBlank skips, so the stored campaign code
            // stays as it was.
            std::string id = hooks.campaignIdOf ? hooks.campaignIdOf(element) : std::string();
            if (!IsBlank(id)) ApplicationProperty::Campaign_Code(id);
        }
        return;
    case BroadcastKeys::Lobby:
        ViewController::pInstance()->LoadView(ApplicationConfig::Instance().LobbyScreen());
        return;
    default:
        return;
    }
}

} // namespace hv
