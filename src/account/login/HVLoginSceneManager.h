#pragma once
// The manager of the portrait sign-in scene. It switches the scene's views on and off when the navigator asks for
// one, is the common result handler of the sign-in requests (shows the alert, or turns success into the move to the
// lobby), signs in as a guest, and answers the back key for the view switched on last. As a credential source it
// serves only the guest sign-in: terms accepted, nothing else.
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
    // The welcome pop-ups: a new account, a migrated one (or two offers), an account activated by code or password.
    std::string _StarterBonus1, _StarterBonus2, _StarterBonus3;

    void OnCreated() override;
    UpdateViewStatus UpdateView(const ViewID* view, const Value& data) override;
    /// A returning e-mail player who reaches the welcome or sign-in view straight from the launch signs in again;
    /// the code view opened during a guest's conversion ends the guest's session.
    void OnViewSwitchComplete(const ViewID* currView, const ViewID* prevView) override;
    void OnClickBackListener() override;
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    std::string TOS() const override { return "True"; }

    /// Which welcome pop-up a new account gets: the plain one, or the one after an activation.
    enum class NewAccountBonus { Plain, Activated };
    /// The welcome-bonus hand-off of a successful answer: two starter offers or a migrated account take the second
    /// pop-up, any other starter offer the new-account one (and reports the registration). Returns true when a
    /// pop-up opened under `parent` and took the answer; false when the answer should go on to LoginResponse.
    bool OfferStarterBonus(const std::shared_ptr<AutheticationResponse>& response, NewAccountBonus newAccount,
                           Ref<Object> parent);
    /// The registration analytics event, by provider code.
    void OnRegistrationComplete(const std::string& provider);

    /// The guest buttons of the scene.
    void OnClickGuest() { GueslLogin(); }
    /// The buttons that move between the scene's views.
    void OnClickSignInView();
    void OnClickRegisterView();
    void OnClickWelcomeView();
    /// The terms and privacy pages, and the developers' back-end chooser (off in this edition).
    void OnClickTOS();
    void OnClickPrivacyPolicy();
    void ChangeInstance();
    const std::string& UserConversion() const { return mIsUserConversion; }
    /// The migration prompt's choice: none goes on to the lobby, any other command to the app's router.
    void AlertDialogActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo);

private:
    void GueslLogin();
    void StartSocialSignIn(const std::string& provider);
    void AlertActionListener(const std::shared_ptr<AlertDialogInfo>& alertInfo);
    Task LoginSuccessAction();
    void Show(const Ref<Object>& object, bool on, bool takesBackKey = true);

    std::string mIsUserConversion;
    Ref<Component> activeViewBackListerner; // the back handler of the view switched on last
};

} // namespace hv
