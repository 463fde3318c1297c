#pragma once
// The e-mail entry view, the first view of the sign-in scene: the player types an address and signs in with it,
// or plays as a guest, or signs in with Facebook or Apple. It routes the answer's code to the code, confirmation,
// password and consent views; a wrong code shows the server's two lines and a help group. Input problems show in
// the view's message area and the field keeps what was typed.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include "media/web/WebViewAuthHandler.h"

namespace hv {

class Button;
class InputField;
class Label;
class Toggle;

class MigrateUserPopupHandler final : public AssetParser,
                                      public ILoginCredentials,
                                      public ILoginResponseHandler,
                                      public IZentBackListener {
public:
    static void Describe(Class<MigrateUserPopupHandler>& c);

    bool IsActivateUser = false;
    Ref<InputField> _EmailInput;
    Ref<Button> _SigninButton;
    Ref<Object> _OtherButtons, _HelpButtons;
    // The message area: a title and an error title, the normal and error objects, one-line and two-line texts.
    Ref<Label> _Title, _ErrorTitle;
    Ref<Object> _MessageGO, _ErrorMessageGO;
    Ref<Label> _ErrorMessageSet1, _ErrorMessageSet2, _ErrorMessageSet2SubMessage;
    Ref<Toggle> _TermsAndServiceToggle, _AgeVerificationToggle;
    Ref<Label> _LblFBBonus, _LblPrizeInfo;
    std::string _WelcomeBackUserInfoPrefab;
    std::string _GetHelpPrefab;
    std::string emailData;
    bool _BackToWelcome = false;
    Ref<Object> _AppleSigninButton;
    std::string loginProvider;

    void OnCreated() override;
    void OnEnabled() override;
    void SetAsset(Value target, const Args& data) override;

    std::string UserEmail() const override;
    std::string TOS() const override { return "True"; }
    bool CheckEmail() const override { return true; }

    void SignInByEmail(const std::string& email);
    void OnClickSignInByEmail();
    void OnClickShowSignin();
    void OnClickSigninAsGuest();
    void OnClickFacebookLogin();
    void OnClickAppleLogin();
    void OnClickHelp();
    void OnClickGoBack();
    void OnClickClose();
    void OnClickTOS();
    void OnClickPOP();
    void PopupTurnedOff() override { OnClickClose(); }
    /// The view belongs to the sign-in scene, which outlives any menu that asks it to go.
    void DeInit() override {}
    bool OnClickBack() override { return true; }

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void ShowErrorMessage(const std::string& errorMsg, const std::string& subMessage, bool singleMsg, bool changeTitle);
    void ShowHelp(bool status);
    void ResetErrorMessage();

private:
    /// The checks of the buttons that sign in another way: the terms and the age toggles.
    bool CheckToggles(bool withAge);
};

} // namespace hv
