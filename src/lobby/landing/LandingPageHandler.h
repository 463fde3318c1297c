#pragma once
// The landing page: the first screen of a player without a session. Its main button signs in as the device's guest
// through the session service and opens the lobby; while the sign-in runs the button is off and the busy dialog
// shows. A failed sign-in shows the server's alert (or a local one) and leaves the button usable. The back key asks
// before quitting.
#include "account/login/ILoginResponseHandler.h"
#include "app/nav/ZentSceneManager.h"
#include "net/HTTPResponse.h"

namespace hv {

class Button;
class AlertDialogInfo;

class LandingPageHandler final : public ZentSceneManager, public ILoginResponseHandler, public ILoginCredentials {
public:
    static void Describe(Class<LandingPageHandler>& c);

    Ref<Button> _PlayAsGuest;

    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override { return UpdateViewStatus::Complete; }
    void OnClickPlayAsGuest();
    void TriggerBackAction() override;

    void OnCreated() override;
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    std::string TOS() const override { return "True"; }

private:
    void OnExitAnswer(const std::shared_ptr<AlertDialogInfo>& answer);
};

} // namespace hv
