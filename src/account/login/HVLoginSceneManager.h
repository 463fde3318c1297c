#pragma once
// The manager of the portrait sign-in scene. It switches the scene's views on and off when the navigator asks for
// one, is the common result handler of the sign-in requests (shows the alert, or turns success into the move to the
// lobby), and signs in as a guest. As a credential source it serves only the guest sign-in: terms accepted, nothing
// else.
#include "account/login/ILoginResponseHandler.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Registry.h"
#include <memory>
#include <string>

namespace hv {

class HVLoginSceneManager final : public ZentSceneManager, public ILoginResponseHandler, public ILoginCredentials {
public:
    static void Describe(Class<HVLoginSceneManager>& c);

    // The scene's view objects; one that is not set is skipped.
    Ref<Object> _SignInScreenGO, _EmailSignInMigrationScreenGO, _ZentSighUpScreen, _AgeVerification, _EmailConformation,
        _SetPassword, _EnterPassword, _ForgotPassword, _SelfExcludeConfirmation;

    void OnCreated() override;
    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    std::string TOS() const override { return "True"; }

    /// The guest buttons of the scene.
    void OnClickGuest() { GueslLogin(); }
    /// The buttons that move between the scene's views.
    void OnClickSignInView();
    void OnClickRegisterView();
    void OnClickWelcomeView();
    const std::string& UserConversion() const { return mIsUserConversion; }

private:
    void GueslLogin();
    void StartSocialSignIn(const std::string& provider);
    void AlertActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo);
    Task LoginSuccessAction();
    void Show(const Ref<Object>& object, bool on);

    std::string mIsUserConversion;
};

} // namespace hv
