#pragma once
// Start-up's way to the session service: it offers the splash's answer to the service and relays the sign-in's
// result back, and it starts the automatic sign-in with the splash already listening, telling it when the sign-in
// has ended (the service keeps no listener of its own for that one). One persistent object, made on first use.
#include "account/login/ILoginResponseHandler.h"
#include "engine/Registry.h"
#include <functional>
#include <string>

namespace hv {

class SessionRelay final : public Component, public ILoginResponseHandler {
public:
    static constexpr const char* kObjectName = "SessionRelay";
    static void Describe(Class<SessionRelay>&) {}
    /// Sets the start-up hooks of the session service.
    static void Wire();

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> alert,
                       std::shared_ptr<AutheticationResponse> response) override;
    void OnFrame() override;

private:
    static Ref<SessionRelay> Get();
    bool Offer(const std::string& answer, std::function<void()> resultTo);
    void AutoLogin(std::function<void()> resultTo);
    void Deliver();

    std::function<void()> mResultTo;
    bool mWatchingAutoLogin = false;
};

} // namespace hv
