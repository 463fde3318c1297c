#pragma once
// The client's side of the location plugin: permission and access checks and requests, the permission settings,
// the network data for the "geoInfo" block, the geofences, and the plugin's results, which arrive as JSON texts
// {"status_code", "gps_state", "preciseLoc"} at PluginCallbackListener of the object "ZtLocationServicePluginHandler".
//
// Contract:
// - Exists only when the app mode's location configuration requires location; without it every check reports
//   PermissionDenied / LocationAccessDenied and every request is logged and dropped.
// - At most one access request (or settings visit) is outstanding; a second is logged and dropped.
// - Results go to one callback (the location manager). A GPS-off report is also broadcast as LocationProvider.
// - On desktop the plugin is the "Location" plugin of the bridge; its answers are turned into the call-back texts
//   above and delivered a frame later, as a phone's plugin would.
#include "base/Json.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "media/location/ILocationServicePermissionAndAccessCallBack.h"
#include "media/location/LocationStatus.h"

#include <optional>
#include <string>

namespace hv {

struct LocationStateInfo {
    LocationService::Plugin::LocationStatus LocationStatus = LocationService::Plugin::LocationStatus::UNKNOWN;
    bool isGPSEnabled = false;
    std::optional<std::string> isPreciseLocationEnabled;
    /// Nothing for no node or an empty object.
    static std::optional<LocationStateInfo> Parse(const Json& node);
};

class ZtLocationServicePluginHandler final : public Component {
public:
    using PluginStatus = LocationService::Plugin::LocationStatus;
    static constexpr const char* GoName = "ZtLocationServicePluginHandler";
    static constexpr const char* PluginCallbackListenerMethodName = "PluginCallbackListener";
    static constexpr const char* kPluginClass = "Location";
    static constexpr const char* kNetworkClass = "VerifyUserDeviceNetwork";
    static constexpr const char* kGeofencePath = "quillogames-auth/geofence/publish/push/notif";

    static void Describe(Class<ZtLocationServicePluginHandler>& c);

    static void Init();
    static bool IsInitialized();
    static Ref<ZtLocationServicePluginHandler> GetInstance();
    static bool IsGPSEnabled() { return sGpsEnabled; }
    /// `callback` is a component implementing ILocationServicePermissionAndAccessCallBack.
    static void SetLocationCallBack(Ref<Component> callback);
    static void Config(const std::string& geoFenceList, const std::string& ZentToken);
    static PluginStatus CheckLocationPermission();
    static PluginStatus CheckLocationAccess();
    static void RequestLocationAccess();
    static void OpenAppPermissionSettings();
    /// The network data as JSON, or an absent node when not asked for, not allowed or empty.
    static Json GetConnectionInfo(bool isFetchWifiInfo, bool isFetchCellInfo, bool isFetchMockGpsInfo);

    void CallPluginToRequestLocationAccess();
    void CallPluginToOpenAppPermissionSettings();
    void PluginCallbackListener(const std::string& response);
    bool IsRequestingLocationAccess() const { return mRequesting; }

    void OnDestroyed() override;

private:
    void InitLocationPlugin();
    bool HasPlugin() const;
    Json CallPlugin(const char* method, const Json& args = Json::MakeArray()) const;
    static void BroadcastProvider(bool enabled);
    /// The plugin's answer to a check; `uninitialised` before Init, UNKNOWN without the plugin.
    static PluginStatus Check(const char* method, PluginStatus uninitialised);

    static inline bool sGpsEnabled = false;
    ILocationServicePermissionAndAccessCallBack* Listener() const;
    Ref<Component> locationCallbackListener;
    bool mRequesting = false;
    bool mStarted = false;
};

} // namespace hv
