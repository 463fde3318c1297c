#pragma once
// The session keep-alive: while a session is live it tells the server every two minutes that the session is in use,
// turns a failed check into an alert that signs the user out, and when the app regains focus without a real-time
// log-in has the lobby connection fetched again. Lives on the object "ValidationService", a child of the session
// service's; it removes itself when the session is being re-established or has failed.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/HTTPRequest.h"
#include "net/HTTPRequestData.h"
#include <memory>
#include <optional>

namespace hv {

/// The keep-alive and location-check requests.
class ValidationRequest {
public:
    static std::shared_ptr<HTTPRequest> CreateValidateLoginRequest(HTTPResponseDelegate callback);
    /// The identity, the session token when one is stored, the location and the app's identity and version.
    static std::shared_ptr<HTTPRequest> CreateValidateGPSRequest(const GPS& gps, HTTPResponseDelegate callback);
};

class ValidationService final : public Component {
public:
    static constexpr const char* InstanceName = "ValidationService";
    static constexpr double kKeepAliveSeconds = 120;

    static void Describe(Class<ValidationService>&) {}

    static Ref<ValidationService> Init();
    static bool Exists() { return bool(mInstance); }
    static void StopService();

    void StartService() { ResetLogin(); }
    void ResetLogin();
    void ValidateLogin();
    /// One location check with the stored position; nothing while the previous one is still out. The client has
    /// no caller for it today: the server is told the position with the sign-in instead.
    void ValidateGPS();
    /// The last known position, from the stored "LATITUDE" and "LONGITUDE" (0 when absent), read once.
    static GPS& GpsData();
    static void ResetGps() {}
    void InvokeNetwork();

    /// The alert of a failed keep-alive: the server's text (or "cannot reach"), one OK button that signs in again.
    static std::shared_ptr<AlertDialogInfo> FailureAlert(const HTTPResponse& response);

    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

private:
    void ValidateZentTockenListner(const HTTPResponse& response);
    void ValidateGpsListner(const HTTPResponse& response);
    void ClearRequests();

    std::optional<double> mValidateTockenTime; // wall-clock deadline, seconds; none while a keep-alive is out
    std::shared_ptr<HTTPRequest> mLoginRequest;
    std::shared_ptr<HTTPRequest> mGpsRequest;
    static inline std::optional<GPS> mGpsData;
    static inline Ref<ValidationService> mInstance;
};

} // namespace hv
