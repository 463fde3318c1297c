/*
 * Connects the game to the native location plugin. GetInstance creates the handler on a persistent
 * object if the configuration requires location, and InitLocationPlugin tells the plugin which
 * object and method to answer to. The static methods are the way in for other code and check
 * IsInitialized before they touch the instance. Results come back as JSON text in
 * PluginCallbackListener, which updates the GPS state, broadcasts it and passes the result to the
 * registered listener. mRequesting links a request to the later result that settles it.
 */
#include "media/location/ZtLocationServicePluginHandler.h"

#include <utility>

#include "app/core/BroadcastManager.h"
#include "app/core/PersistentObject.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/anim/Messages.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "media/location/ZtLocationConfig.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPRequest.h"
#include "net/NetNeighbours.h"

namespace hv {
namespace {
constexpr const char* kChannel = "location";
constexpr const char* kNotInitialised = "/!\\ Please Initialize the service";
constexpr int kConfirmCategory = 5;
using PluginStatus = LocationService::Plugin::LocationStatus;

const char* YesNo(bool b) { return b ? "True" : "False"; }

// Without a configuration each switch reads as false, so optional features stay off.
AppLocationConfigDetail Detail() {
    auto config = ZtLocationConfig::Current();
    return config ? config->_AppLocationConfigDetail : AppLocationConfigDetail{};
}

// The comma fold pushes the values from left to right, so the plugin gets its arguments in the
// order written at the call.
template <class... T> Json Array(T... values) {
    Json a = Json::MakeArray();
    (a.Push(std::move(values)), ...);
    return a;
}
} // namespace

void ZtLocationServicePluginHandler::Describe(Class<ZtLocationServicePluginHandler>& c) {
    // Makes the method callable by name, which the plugin needs because InitLocationPlugin gives
    // it names and not a pointer.
    c.Method("PluginCallbackListener", &ZtLocationServicePluginHandler::PluginCallbackListener);
}
HV_COMPONENT(ZtLocationServicePluginHandler);

std::optional<LocationStateInfo> LocationStateInfo::Parse(const Json& node) {
    // An empty or non-object answer gives nothing. One with members but no "status_code" gives
    // UNKNOWN, which the listener's switch ignores; a code of 6 gives LocationProviderState.
    if (!node.IsObject() || !node.HasMembers()) return std::nullopt;
    LocationStateInfo info;
    info.LocationStatus =
        node.Has("status_code") ? static_cast<PluginStatus>(node["status_code"].Int()) : PluginStatus::UNKNOWN;
    info.isGPSEnabled = node["gps_state"].Bool();
    if (node.Has("preciseLoc")) info.isPreciseLocationEnabled = node["preciseLoc"].Text();
    return info;
}

// ---- creation -----------------------------------------------------------------------------------------------

void ZtLocationServicePluginHandler::Init() {
    LogDebug(kChannel, "before Init called");
    GetInstance();
    LogDebug(kChannel, "after Init called");
}

bool ZtLocationServicePluginHandler::IsInitialized() {
    // Can be called while no engine exists, and never creates the handler, unlike GetInstance.
    if (!Engine::Exists()) return false;
    auto object = Engine::Get().GetWorld().FindRoot(GoName);
    return object && object->Get<ZtLocationServicePluginHandler>();
}

Ref<ZtLocationServicePluginHandler> ZtLocationServicePluginHandler::GetInstance() {
    auto& world = Engine::Get().GetWorld();
    if (auto object = world.FindRoot(GoName))
        if (auto handler = object->Get<ZtLocationServicePluginHandler>()) return handler;
    // Returns null if there is no configuration or location isn't required. Methods that have
    // checked IsInitialized find the existing handler above and don't get this far.
    auto config = ZtLocationConfig::Current();
    if (!config) {
        LogInfo(kChannel, "ApplicationConfig.Instance.Dependencies._LocationConfig is null, please configure");
        return nullptr;
    }
    if (!config->_AppLocationConfigDetail.isLocationRequired) {
        LogInfo(kChannel, "location is not required by this edition");
        return nullptr;
    }
    auto handler = AddPersistent<ZtLocationServicePluginHandler>(GoName);
    handler->InitLocationPlugin();
    return handler;
}

// sGpsEnabled is shared and outlives the handler, so it is reset for the next one.
void ZtLocationServicePluginHandler::OnDestroyed() { sGpsEnabled = false; }

bool ZtLocationServicePluginHandler::HasPlugin() const {
    auto* bridge = MediaPlatform::Bridge();
    return bridge && bridge->HasPlugin(kPluginClass);
}

// Gives an absent node when the plugin is missing, so a caller that ignores the result needs no
// check first.
Json ZtLocationServicePluginHandler::CallPlugin(const char* method, const Json& args) const {
    if (!HasPlugin()) return Json();
    return MediaPlatform::Bridge()->Call(kPluginClass, method, args);
}

void ZtLocationServicePluginHandler::InitLocationPlugin() {
    auto address = HTTPRequest::Combine(NetNeighbours::Get().AuthServerUrl(), kGeofencePath);
    // The plugin is started once per handler. mStarted is set only when the plugin is there, so a
    // call that finds none leaves a later one free to start it.
    if (mStarted || !HasPlugin()) return;
    mStarted = true;
    auto detail = Detail();
    CallPlugin("_InitZtLS",
               Array(Json::FromText(GoName), Json::FromText(PluginCallbackListenerMethodName),
                     Json::FromBool(detail.isGeoFenceRequired), Json::FromBool(detail.isGPSStateRequired)));
    // Sent after _InitZtLS, and only if geofences are required, as the address serves nothing else
    // here.
    if (detail.isGeoFenceRequired) CallPlugin("_ServerInstanceZtLS", Array(Json::FromText(address)));
}

void ZtLocationServicePluginHandler::SetLocationCallBack(Ref<Component> callback) {
    // Does not create a handler: without one the call-back is dropped, so Init has to come first.
    if (auto handler = IsInitialized() ? GetInstance() : nullptr) handler->locationCallbackListener = callback;
}

ILocationServicePermissionAndAccessCallBack* ZtLocationServicePluginHandler::Listener() const {
    if (!locationCallbackListener) return nullptr;
    return dynamic_cast<ILocationServicePermissionAndAccessCallBack*>(locationCallbackListener.Get());
}

void ZtLocationServicePluginHandler::Config(const std::string& geoFenceList, const std::string& ZentToken) {
    auto handler = IsInitialized() ? GetInstance() : nullptr;
    // Three things are needed: a running handler, a plugin on this device and geofences required
    // by the configuration. Otherwise the list and the token are not passed on.
    if (!handler || !handler->HasPlugin() || !Detail().isGeoFenceRequired) {
        LogInfo(kChannel, "geofences not handed over: no location service or geofences not required");
        return;
    }
    handler->CallPlugin("_ConfigZtLS", Array(Json::FromText(geoFenceList), Json::FromText(ZentToken)));
}

// ---- checks and requests ------------------------------------------------------------------------------------

PluginStatus ZtLocationServicePluginHandler::Check(const char* method, PluginStatus uninitialised) {
    // Two cases give no real answer. Without a handler the caller's own denial value is returned;
    // with a handler but no plugin the result is UNKNOWN, which ZentLocationManager does not treat
    // as a denial.
    if (!IsInitialized()) {
        LogInfo(kChannel, "{}", kNotInitialised);
        return uninitialised;
    }
    auto handler = GetInstance();
    if (!handler->HasPlugin()) return PluginStatus::UNKNOWN;
    return static_cast<PluginStatus>(handler->CallPlugin(method).Int());
}

PluginStatus ZtLocationServicePluginHandler::CheckLocationPermission() {
    // Denied without a handler, so a request that insists on permission goes to AskForAccess,
    // which then answers it at once.
    return Check("_CheckLocationPermission", PluginStatus::PermissionDenied);
}

PluginStatus ZtLocationServicePluginHandler::CheckLocationAccess() {
    return Check("_CheckLocationAccess", PluginStatus::LocationAccessDenied);
}

void ZtLocationServicePluginHandler::RequestLocationAccess() {
    if (!IsInitialized()) {
        LogInfo(kChannel, "{}", kNotInitialised);
        return;
    }
    GetInstance()->CallPluginToRequestLocationAccess();
}

void ZtLocationServicePluginHandler::OpenAppPermissionSettings() {
    if (!IsInitialized()) {
        LogInfo(kChannel, "{}", kNotInitialised);
        return;
    }
    GetInstance()->CallPluginToOpenAppPermissionSettings();
}

void ZtLocationServicePluginHandler::CallPluginToRequestLocationAccess() {
    // One request at a time: until a denial or LocationAccessGranted clears mRequesting, another
    // prompt is not opened.
    if (!HasPlugin() || mRequesting) {
        LogInfo(kChannel, "already requested for loation access : {}", YesNo(mRequesting));
        return;
    }
    mRequesting = true;
    CallPlugin("_RequestLocationAccess"); // the outcome comes back as a call-back
}

void ZtLocationServicePluginHandler::CallPluginToOpenAppPermissionSettings() {
    if (!HasPlugin()) {
        LogInfo(kChannel, "no location plugin: the permission settings cannot be opened");
        return;
    }
    // Not held back by a request already open. Setting mRequesting makes a denial that arrives
    // after the settings visit count as the answer to a request, so it is broadcast.
    mRequesting = true;
    CallPlugin("_RequestOpenAppPermissionSettings"); // the outcome comes back when the player returns
}

Json ZtLocationServicePluginHandler::GetConnectionInfo(bool isFetchWifiInfo, bool isFetchCellInfo, bool) {
    auto detail = Detail();
    // Either configuration switch is enough to allow the call; the two flags then tell the plugin
    // what to collect.
    bool allowed = detail.shouldGetActiveWifiDetails || detail.shouldGetDeviceCellularDetails;
    if (!(isFetchWifiInfo || isFetchCellInfo) || !allowed || !IsInitialized()) return Json();
    auto* bridge = MediaPlatform::Bridge();
    if (!bridge || !bridge->HasPlugin(kNetworkClass)) return Json();
    auto text = bridge->Call(kNetworkClass, "GetNetworkInfo",
                             Array(Json::FromBool(isFetchWifiInfo), Json::FromBool(isFetchCellInfo)));
    // The plugin's answer is JSON in text form, so it is parsed once more. Anything but an object
    // with members becomes an absent node, and LocationResponse then leaves the network part out.
    Json info = Json::Parse(text.Text());
    return info.IsObject() && info.HasMembers() ? info : Json();
}

// ---- results ------------------------------------------------------------------------------------------------

namespace {

// The location alert waits for a settled screen: not during a switch, and not on the splash, the sign-in scenes,
// the mode switch or the operator's web launch, where the player has not reached play yet.
bool NavigatorFreeOutsideStartScreens() {
    // Checked before pInstance is used; without a navigator no alert is shown.
    if (!ViewController::IsActive()) return false;
    auto navigator = ViewController::pInstance();
    if (navigator->Status() != ViewControllerStatus::Free) return false;
    const ViewID* active = navigator->ActiveView();
    // With no active view the scene is null and is compared like that with the start screens.
    const SceneID* scene = active ? active->Scene : nullptr;
    for (const SceneID* start : std::initializer_list<const SceneID*>{
             &ZENTGameState::SplashScreen(), &ZENTGameState::Login(), &ZENTGameState::LoginPortrait(),
             &ZENTGameState::SwitchGame(), &ZENTGameState::HVWebScreen()})
        if (SceneID::AreEqual(scene, start)) return false;
    return true;
}

} // namespace

void ZtLocationServicePluginHandler::BroadcastProvider(bool enabled) {
    BroadcastManager::BroadcastMessage(BroadcastKeys::LocationProvider, Args{Value(enabled)});
}

void ZtLocationServicePluginHandler::PluginCallbackListener(const std::string& response) {
    LogDebug(kChannel, "[ZtLocationServicePluginHandler][PluginCallbackListener] response = {}", response);
    if (response.empty()) return;
    auto info = LocationStateInfo::Parse(Json::Parse(response));
    if (!info) return;
    if (info->LocationStatus == PluginStatus::LocationProviderState) {
        // The GPS state is stored and announced before the listener is looked up, so this part
        // works even if none is registered.
        sGpsEnabled = info->isGPSEnabled;
        // The alert needs GPS off, the configuration switch on, a settled screen, the RMG play
        // mode and something to show it with. If one of these fails, the state is broadcast at
        // once instead.
        bool alert = !sGpsEnabled && Detail().isShowAlertIfGPSDisabled && NavigatorFreeOutsideStartScreens() &&
                     UserProperty::CurUserPlayMode() == UserPlayMode::RMG && NetNeighbours::Get().showAlert;
        if (alert) {
            auto dialog = AlertDialogInfo::GetSimpleAlertWithActions(
                NetText("MSG_LOCATION_ENABLE"), "", {},
                {{AlertButton::CONTINUE(), "CONTINUE"}, {AlertButton::CANCEL(), "CANCEL"}});
            if (dialog) {
                // The alert may outlast the handler, so the call-back holds a Ref and tests it.
                // CONTINUE sends no broadcast yet, as the plugin's result will follow; any other
                // answer broadcasts the state as it is at that moment.
                dialog->actionCB =
                    AlertResponseDelegate::Function([handler = Ref<ZtLocationServicePluginHandler>(this)](
                                                        const std::shared_ptr<AlertDialogInfo>& pressed) {
                        if (!handler) return;
                        if (pressed && pressed->command == "CONTINUE")
                            handler->CallPluginToRequestLocationAccess();
                        else
                            BroadcastProvider(sGpsEnabled);
                    });
                NetNeighbours::Get().showAlert(dialog, kConfirmCategory);
            }
        } else {
            BroadcastProvider(sGpsEnabled);
            LogDebug(kChannel, "broadcast GPS status {} to validate GPS", YesNo(sGpsEnabled));
        }
    }
    auto* listener = Listener();
    if (!listener) return;
    // Broadcasts "off" only when a request was open, and only once for it: a second denial finds
    // mRequesting cleared and reaches the listener alone.
    auto denied = [&] {
        if (!mRequesting) return;
        mRequesting = false;
        BroadcastProvider(false);
    };
    switch (info->LocationStatus) {
    case PluginStatus::PermissionGranted:
        // mRequesting stays set, because the result about access is still to come.
        listener->PermissionGranted();
        break;
    case PluginStatus::PermissionDenied:
        // The request is closed before the listener hears of it, so the listener is free to ask
        // again from within its call.
        denied(), listener->PermissionDenied();
        break;
    case PluginStatus::NeverAskPermission:
        denied(), listener->NeverAskPermission();
        break;
    case PluginStatus::LocationAccessGranted:
        mRequesting = false;
        // Passed on before LocationAccessGranted, which may start a fix at once; that fix then
        // carries the new value.
        if (info->isPreciseLocationEnabled) listener->PreciseLocationEnabled(info->isPreciseLocationEnabled);
        listener->LocationAccessGranted();
        break;
    case PluginStatus::LocationAccessDenied:
        denied(), listener->LocationAccessDenied();
        break;
    case PluginStatus::Retry:
        listener->Retry();
        break;
    case PluginStatus::LocationProviderState:
        LogDebug(kChannel, "location provider or GPS is enabled : {}", YesNo(info->isGPSEnabled));
        // Comes in addition to the broadcast or alert above, which does not depend on a listener.
        listener->LocationProviderEnabled(info->isGPSEnabled);
        break;
    // UNKNOWN and codes outside the enum end here without effect.
    default:
        break;
    }
}

} // namespace hv
