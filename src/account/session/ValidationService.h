#pragma once
// The session keep-alive: while a session is live it tells the server every two minutes that the session is in use,
// turns a failed check into an alert that signs the user out, and when the app regains focus without a real-time
// log-in has the lobby connection fetched again. Lives on the object "ValidationService", a child of the session
// service's; it removes itself when the session is being re-established or has failed.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/HTTPRequest.h"
#include <memory>
#include <optional>

namespace hv {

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
    void InvokeNetwork();

    void OnFrame() override;
    void OnAppFocus(bool focused) override;
    void OnDestroyed() override;

private:
    void ValidateZentTockenListner(const HTTPResponse& response);
    void ClearRequests();

    std::optional<double> mValidateTockenTime; // wall-clock deadline, seconds; none while a keep-alive is out
    std::shared_ptr<HTTPRequest> mLoginRequest;
    static inline Ref<ValidationService> mInstance;
};

} // namespace hv
