#pragma once
// Location fixes for the REST requests whose endpoint asks for one. Requests queue; the first one decides, from the
// plugin's permission and access states, whether to ask the player, show the settings alert or take a fix at once,
// and every request waiting then gets the same answer.
//
// Contract:
// - One instance on the persistent object "ZentLocationManager", made on first use; it starts the plugin handler.
// - A fix polls the location service once a second, at most REQUEST_TIMEOUT times, then reads it (Success) or
//   gives up (Failed). Location off for the app answers AccessDenied at once, within GetLocation.
// - A request waiting for the plugin's answer is never left waiting for good: after kPluginWaitSeconds, or at once
//   when no plugin handler runs, it is answered PermissionDenied.
// - A listener that throws is logged; the requests behind it are still answered.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/location/ILocationServicePermissionAndAccessCallBack.h"
#include "media/location/LocationData.h"
#include "media/location/LocationRequest.h"
#include "media/location/LocationResponse.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace hv {

struct URIConfigItem;
class AlertDialogInfo;

class ZentLocationManager final : public Component, public ILocationServicePermissionAndAccessCallBack {
public:
    static constexpr const char* kObjectName = "ZentLocationManager";
    static constexpr int REQUEST_TIMEOUT = 15;
    static constexpr double kPluginWaitSeconds = 60;
    static constexpr const char* kDefaultSettingsMessage =
        "App requires location permission to access more features, Click Continue to go to App Permission Settings "
        "and Allow";

    static Ref<ZentLocationManager> Instance();
    /// Makes the REST client ask this manager for the fixes its endpoints want.
    static void WireRestClient();

    void GetLocation(std::shared_ptr<LocationRequest> request, bool locateFresh = true);
    void RequestLocationPermissionAndAccessViaServerResponse(Ref<Component> callback);
    void RemoveLocationPermissionAndAccessCallback(Ref<Component> callback);
    void ValidateRequest() {}

    // The plugin's results.
    void PermissionGranted() override;
    void PermissionDenied() override;
    void NeverAskPermission() override;
    void LocationAccessDenied() override;
    void LocationAccessGranted() override;
    void Retry() override;
    void LocationProviderEnabled(bool isEnabled) override;
    void PreciseLocationEnabled(const std::optional<std::string>& isEnabled) override;

    bool IsProcessing() const { return isProcessing; }
    size_t Waiting() const { return locationRequests.size(); }

private:
    void Decide();
    void AskForAccess();
    void ShowSettingsAlert(const std::string& message);
    void LocationSettingsOpenAlertListener(const std::shared_ptr<AlertDialogInfo>& info);
    void StartFix();
    Task RequestLocation();
    Task PluginWait();
    void ReplyToRequest(Location::LocationStatus status, const std::shared_ptr<const LocationData>& fix);
    bool TakeWaiting();
    ILocationServicePermissionAndAccessCallBack* Outside() const;
    template <class F> void Forward(F call);

    std::deque<std::shared_ptr<LocationRequest>> locationRequests;
    bool isProcessing = false;
    bool isRequestingForLocationPermissionAndAccess = false;
    std::optional<std::string> isPreciseLocationEnabled;
    Ref<Component> mLocationAccessAndPermissionCallback;
    bool isRequestForLocationAndPermissionAndAccessViaServerResponse = false;
};

/// The request for a fix that an endpoint's entry asks for.
std::shared_ptr<LocationRequest> LocationRequestFor(const URIConfigItem& entry);

} // namespace hv
