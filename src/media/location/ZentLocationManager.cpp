/*
 * Queues requests for a position and answers them together. Decide looks at the front request and
 * the plugin's states, then leads to a prompt, a settings alert or RequestLocation, and these
 * paths end in ReplyToRequest, which empties the queue. While a prompt is open,
 * isRequestingForLocationPermissionAndAccess marks the queue as waiting; the plugin's result or
 * the PluginWait timer clears it, whichever comes first. isProcessing keeps a second fix from
 * running beside the first. Plugin results are also forwarded to an outside component if one has
 * registered.
 */
#include "media/location/ZentLocationManager.h"

#include "app/core/PersistentObject.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "media/location/ZtLocationServicePluginHandler.h"
#include "net/AlertDialogInfo.h"
#include "net/NetNeighbours.h"
#include "net/URIConfig.h"

namespace hv {
namespace {
constexpr const char* kChannel = "location";
constexpr const char* kService = "Location"; // the device's location service, behind the bridge
constexpr int kConfirmCategory = 5;
using Status = Location::LocationStatus;
using PluginStatus = LocationService::Plugin::LocationStatus;

// Gives an absent node when there is no bridge or no location service, so callers need no check of
// their own.
Json CallService(const char* method) {
    auto* bridge = MediaPlatform::Bridge();
    if (!bridge || !bridge->HasPlugin(kService)) return Json();
    return bridge->Call(kService, method, Json::MakeObject());
}
/// Location services are on for the app (whether or not permission was given).
bool LocationEnabledByUser() {
    // Empty text, as when the service gives no permission value, counts as off, just like
    // "disabled".
    auto permission = CallService("GetPermission")["permission"].Text();
    return !permission.empty() && permission != "disabled";
}
std::string ServiceStatus() { return CallService("GetStatus")["status"].Text(); }
} // namespace

HV_COMPONENT(ZentLocationManager);

Ref<ZentLocationManager> ZentLocationManager::Instance() {
    // An existing manager is returned as it is; the set-up below runs only when a new one is made.
    if (auto object = Engine::Get().GetWorld().FindRoot(kObjectName))
        if (auto manager = object->Get<ZentLocationManager>()) return manager;
    auto manager = AddPersistent<ZentLocationManager>(kObjectName);
    // The handler has to exist before the call-back is set, since SetLocationCallBack does nothing
    // without one.
    if (!ZtLocationServicePluginHandler::IsInitialized()) ZtLocationServicePluginHandler::Init();
    ZtLocationServicePluginHandler::SetLocationCallBack(Ref<Component>(manager));
    return manager;
}

std::shared_ptr<LocationRequest> LocationRequestFor(const URIConfigItem& entry) {
    auto request = std::make_shared<LocationRequest>();
    request->isRequireWifiInfo = entry._RequireWifiInfo;
    request->isRequireCellInfo = entry._RequireCellInfo;
    request->isRequireMockGPSInfo = entry._RequireMockInfo;
    request->locationSettinsEnableAlertMessage = entry._LocationSettingsEnableAlertMessage;
    request->shouldEnableLocationPermissionAndAccess = entry._ShouldEnableLocationPropertiesFromSettings;
    request->shouldEnableSystemLocationPermissionAndAccessPrompt =
        entry._shouldEnableSystemLocationPermissionAndAccessPrompt;
    return request;
}

void ZentLocationManager::WireRestClient() {
    NetNeighbours::Get().getLocation = [](const URIConfigItem& entry,
                                          const std::function<void(Json, std::string)>& done) {
        auto request = LocationRequestFor(entry);
        // Holds a copy of done, because the answer may come long after this call has returned.
        request->locationInfoListner = [done](const LocationResponse& answer) {
            done(answer.ToJSON(), ToString(answer.Status()));
        };
        Instance()->GetLocation(request, true);
    };
}

// ---- deciding -------------------------------------------------------------------------------------------------

void ZentLocationManager::GetLocation(std::shared_ptr<LocationRequest> request, bool) {
    // A request without a listener could not be answered, so it is dropped here; ReplyToRequest
    // relies on this when it calls the listener.
    if (!request || !request->locationInfoListner) return;
    bool first = locationRequests.empty();
    locationRequests.push_back(std::move(request));
    // Only a request that finds the queue empty starts a decision. Later ones wait for its answer,
    // and one sent by a listener during a fix is picked up at the end of ReplyToRequest.
    if (!first || isProcessing) return;
    Decide();
}

// Needs a non-empty queue, as it reads the front request, whose settings then count for the others
// waiting too. An UNKNOWN state, which the handler gives when the plugin is missing, is not a
// denial and leads on to the fix.
void ZentLocationManager::Decide() {
    auto& request = *locationRequests.front();
    auto permission = ZtLocationServicePluginHandler::CheckLocationPermission();
    auto access = ZtLocationServicePluginHandler::CheckLocationAccess();
    if (request.shouldEnableLocationPermissionAndAccess) {
        if (permission == PluginStatus::PermissionDenied) return AskForAccess();
        // Tested before access: after "never ask" the player is sent to the app's settings rather
        // than prompted again.
        if (permission == PluginStatus::NeverAskPermission)
            return ShowSettingsAlert(request.locationSettinsEnableAlertMessage);
        if (access == PluginStatus::LocationAccessDenied) return AskForAccess();
        return StartFix();
    }
    // Here the fix isn't insisted on: with no prompt wanted, or after "never ask", the location
    // service is tried as things stand and may itself answer AccessDenied.
    if (permission == PluginStatus::NeverAskPermission || !request.shouldEnableSystemLocationPermissionAndAccessPrompt)
        return StartFix();
    if (permission == PluginStatus::PermissionDenied || access == PluginStatus::LocationAccessDenied)
        return AskForAccess();
    StartFix();
}

void ZentLocationManager::AskForAccess() {
    if (!ZtLocationServicePluginHandler::IsInitialized()) {
        // Nobody could ever answer: the queue is not held up.
        ZtLocationServicePluginHandler::RequestLocationAccess(); // logs why not
        ReplyToRequest(Status::PermissionDenied, nullptr);
        return;
    }
    // Set before the plugin is called, so that a result finds the queue marked as waiting. The old
    // timer is stopped first, which gives each new ask its full kPluginWaitSeconds.
    isRequestingForLocationPermissionAndAccess = true;
    StopTasks("PluginWait");
    Start(PluginWait(), "PluginWait");
    ZtLocationServicePluginHandler::RequestLocationAccess();
}

Task ZentLocationManager::PluginWait() {
    co_await Seconds(kPluginWaitSeconds);
    // The plugin's result has already dealt with the queue, so there is nothing left to answer.
    if (!isRequestingForLocationPermissionAndAccess) co_return;
    LogWarning(kChannel, "the location plugin never answered: the waiting requests go without a fix");
    // Cleared before replying: a late result then gets false from TakeWaiting and can't answer
    // requests that came in afterwards.
    isRequestingForLocationPermissionAndAccess = false;
    ReplyToRequest(Status::PermissionDenied, nullptr);
}

void ZentLocationManager::ShowSettingsAlert(const std::string& message) {
    auto& show = NetNeighbours::Get().showAlert;
    auto info = AlertDialogInfo::GetSimpleAlertWithActions(
        message.empty() ? kDefaultSettingsMessage : message, "",
        AlertResponseDelegate::Bind(this, &ZentLocationManager::LocationSettingsOpenAlertListener),
        {{AlertButton::CONTINUE(), "CONTINUE"}, {AlertButton::CANCEL(), "CANCEL"}});
    // With no way to show the alert no button could be pressed, so the queue is answered now
    // instead of waiting.
    if (!show || !info) {
        ReplyToRequest(Status::PermissionDenied, nullptr);
        return;
    }
    show(info, kConfirmCategory);
}

void ZentLocationManager::LocationSettingsOpenAlertListener(const std::shared_ptr<AlertDialogInfo>& info) {
    // CONTINUE opens the app's settings and waits for the plugin as AskForAccess does. CANCEL, or
    // an alert that comes back null, answers PermissionDenied.
    if (info && info->command == "CONTINUE") {
        isRequestingForLocationPermissionAndAccess = true;
        StopTasks("PluginWait");
        Start(PluginWait(), "PluginWait");
        ZtLocationServicePluginHandler::OpenAppPermissionSettings();
        return;
    }
    ReplyToRequest(Status::PermissionDenied, nullptr);
}

// ---- the fix --------------------------------------------------------------------------------------------------

void ZentLocationManager::StartFix() { Start(RequestLocation(), "RequestLocation"); }

Task ZentLocationManager::RequestLocation() {
    // A fix already under way will answer the whole queue, so a second start, for example from
    // Retry, ends here.
    if (isProcessing) co_return;
    isProcessing = true;
    bool enabled = LocationEnabledByUser();
    LogDebug(kChannel, "Location info requested {}", enabled ? "True" : "False");
    LogDebug(kChannel, "Location status {}", ServiceStatus());
    if (!enabled) {
        LogDebug(kChannel, "Location permission is denied");
        // AccessDenied, unlike Failed, lets LocationResponse still fetch network data for the
        // answer. The service hasn't been started yet, so there is no Stop on this path.
        ReplyToRequest(Status::AccessDenied, nullptr);
        co_return;
    }
    CallService("Init");
    // Counts down once per one-second wait. If the service leaves "Initializing" after three
    // waits, counter is 12; if it never does, the loop ends at 0 after 15.
    int counter = REQUEST_TIMEOUT;
    while (ServiceStatus() == "Initializing" && counter >= 1) {
        co_await Seconds(1);
        --counter;
    }
    // Zero can also mean that the service became ready during the last wait, hence "probably"; the
    // status is therefore read again below.
    if (counter == 0) LogDebug(kChannel, "Location initialze probably got timeout!");
    std::shared_ptr<const LocationData> fix;
    auto status = Status::Failed;
    if (ServiceStatus() == "Running") {
        LogDebug(kChannel, "gettting new location info");
        auto last = CallService("GetLocation");
        if (!last.Has("error")) {
            // The service gives a single accuracy, used for both the vertical and the horizontal
            // one, and the altitude is set to 0. Its timestamp is divided by 1000 to get seconds:
            // 1500 becomes 1.5.
            float accuracy = static_cast<float>(last["accuracy"].Number());
            fix = std::make_shared<LocationData>(static_cast<float>(last["latitude"].Number()),
                                                 static_cast<float>(last["longitude"].Number()), 0.f, accuracy,
                                                 accuracy, last["timestamp"].Number() / 1000, isPreciseLocationEnabled);
            status = Status::Success;
        }
    }
    if (!fix) LogDebug(kChannel, "Failed to fetch location info");
    // Stops the service before the listeners run, whether or not there is a fix, so a new pass
    // begins with its own Init.
    CallService("Stop");
    ReplyToRequest(status, fix);
}

void ZentLocationManager::ReplyToRequest(Status status, const std::shared_ptr<const LocationData>& fix) {
    // Taken out first: a listener may send a request that needs a fix, which then starts a new pass.
    auto answering = std::move(locationRequests);
    // A moved-from deque has no guaranteed content; clearing makes sure it is empty before
    // listeners can add to it.
    locationRequests.clear();
    for (auto& request : answering) {
        if (!request) continue;
        try {
            // Each request gets its own response, because its own flags choose the network data,
            // while the fix itself is shared.
            request->locationInfoListner(LocationResponse(fix, status, request));
        } catch (const std::exception& e) {
            log::Caught("a location listener", e.what()); // the fix is ours: a listener that throws is our fault
        }
    }
    // Reset after the listeners have run. Requests they queued during a fix did not start a
    // decision in GetLocation, so Decide is called for them here.
    isProcessing = false;
    if (!locationRequests.empty()) Decide();
}

// ---- the plugin's results ---------------------------------------------------------------------------------

ILocationServicePermissionAndAccessCallBack* ZentLocationManager::Outside() const {
    // Gives null unless a component is registered and implements the interface; Forward then skips
    // the call.
    if (!isRequestForLocationAndPermissionAndAccessViaServerResponse || !mLocationAccessAndPermissionCallback)
        return nullptr;
    return dynamic_cast<ILocationServicePermissionAndAccessCallBack*>(mLocationAccessAndPermissionCallback.Get());
}

template <class F> void ZentLocationManager::Forward(F call) {
    if (auto* outside = Outside()) call(*outside);
}

// Claims the waiting queue for one result: true for the first result after an ask, false for later
// or unasked ones. Stopping the timer here keeps PluginWait from answering as well.
bool ZentLocationManager::TakeWaiting() {
    if (!isRequestingForLocationPermissionAndAccess) return false;
    isRequestingForLocationPermissionAndAccess = false;
    StopTasks("PluginWait");
    return true;
}

void ZentLocationManager::PermissionGranted() {
    // The waiting requests are left alone: permission is not yet access, and the fix starts on
    // LocationAccessGranted.
    LogDebug(kChannel, "location permission is granted!");
    Forward([](auto& o) { o.PermissionGranted(); });
}

void ZentLocationManager::PermissionDenied() {
    LogDebug(kChannel, "location permission is denied!");
    // Requests are answered only if they were waiting for the plugin; a result nobody here asked
    // for is just forwarded.
    if (TakeWaiting()) ReplyToRequest(Status::PermissionDenied, nullptr);
    Forward([](auto& o) { o.PermissionDenied(); });
}

void ZentLocationManager::NeverAskPermission() {
    LogDebug(kChannel, "location permission is denied with never ask again!");
    if (TakeWaiting()) ReplyToRequest(Status::PermissionDenied, nullptr);
    Forward([](auto& o) { o.NeverAskPermission(); });
}

void ZentLocationManager::LocationAccessDenied() {
    LogDebug(kChannel, "location access is denied!");
    // Answers AccessDenied rather than PermissionDenied, so the response can still carry network
    // data.
    if (TakeWaiting()) ReplyToRequest(Status::AccessDenied, nullptr);
    Forward([](auto& o) { o.LocationAccessDenied(); });
}

void ZentLocationManager::LocationAccessGranted() {
    LogDebug(kChannel, "location access is granted!");
    // The queue isn't answered here; RequestLocation does that once it has a result.
    if (TakeWaiting()) StartFix();
    Forward([](auto& o) { o.LocationAccessGranted(); });
}

void ZentLocationManager::Retry() {
    // Reads both states afresh, since they may have changed since the last ask. If neither is a
    // denial the fix starts, otherwise the player is asked again with a new timer.
    auto permission = ZtLocationServicePluginHandler::CheckLocationPermission();
    auto access = ZtLocationServicePluginHandler::CheckLocationAccess();
    if (permission != PluginStatus::PermissionDenied && access != PluginStatus::LocationAccessDenied)
        StartFix();
    else
        AskForAccess();
}

void ZentLocationManager::LocationProviderEnabled(bool isEnabled) {
    LogDebug(kChannel, "location provider is enabled : {}", isEnabled ? "True" : "False");
    Forward([&](auto& o) { o.LocationProviderEnabled(isEnabled); });
}

void ZentLocationManager::PreciseLocationEnabled(const std::optional<std::string>& isEnabled) {
    // Kept for the fixes that follow; an empty value leaves the last known one in place.
    if (isEnabled) isPreciseLocationEnabled = isEnabled;
    Forward([&](auto& o) { o.PreciseLocationEnabled(isEnabled); });
}

void ZentLocationManager::RequestLocationPermissionAndAccessViaServerResponse(Ref<Component> callback) {
    if (!callback) return;
    // Replaces any earlier component. The waiting flag is not set here, so the outcome reaches
    // this component through Forward and doesn't by itself answer queued requests.
    mLocationAccessAndPermissionCallback = callback;
    isRequestForLocationAndPermissionAndAccessViaServerResponse = true;
    auto permission = ZtLocationServicePluginHandler::CheckLocationPermission();
    auto access = ZtLocationServicePluginHandler::CheckLocationAccess();
    // The prompt is used only when access is denied and the permission can still be asked for.
    // Other states, such as NeverAskPermission, open the app's settings.
    bool ask = (permission == PluginStatus::PermissionGranted || permission == PluginStatus::PermissionDenied) &&
               access == PluginStatus::LocationAccessDenied;
    if (ask)
        ZtLocationServicePluginHandler::RequestLocationAccess();
    else
        ZtLocationServicePluginHandler::OpenAppPermissionSettings();
}

void ZentLocationManager::RemoveLocationPermissionAndAccessCallback(Ref<Component> callback) {
    // Only the component registered now can remove itself, so a late call from an earlier one
    // doesn't cut off its successor.
    if (mLocationAccessAndPermissionCallback != callback) return;
    mLocationAccessAndPermissionCallback = nullptr;
    isRequestForLocationAndPermissionAndAccessViaServerResponse = false;
}

} // namespace hv
