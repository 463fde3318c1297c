#pragma once
// The e-mail sign-in form: the player types an address and accepts the terms, and the server's answer decides what
// follows (the code view for a new, unactivated or new device, the confirmation of a new address, an error line
// with a help button, or the finished sign-in). The other ways in (registration, guest) sit in their own group,
// which the help button replaces while an address is refused. Closing it while a guest is turning into an e-mail
// account signs the guest back in, so that the player is never left without a session.
#include "account/login/ILoginResponseHandler.h"
#include "account/login/LoginViews.h"
#include "app/core/AssetParser.h"
#include "app/nav/IZentBackListener.h"

namespace hv {

class InputField;
class Label;
class Toggle;

class ZentSignninPopupHandler final : public AssetParser,
                                      public ILoginCredentials,
                                      public ILoginResponseHandler,
                                      public IZentBackListener {
public:
    static void Describe(Class<ZentSignninPopupHandler>& c);

    Ref<InputField> _EmailInput;
    Ref<Object> _SigninButton, _OtherButtons, _HelpButton;
    // The title and message area: a title and an error title, the normal and error objects, one-part and
    // two-part error texts and the second part's fixed line.
    Ref<Label> _Title, _ErrorTitle;
    Ref<Object> _MessageGO, _ErrorMessageGO;
    Ref<Label> _ErrorMessageSet1, _ErrorMessageSet2, _ErrorMessageSet2SubMessage;
    Ref<Toggle> _TermsAndServiceToggle, _BroadcastPrivacyPolicy;
    Ref<Label> _LblBroadcastPrivacyPolicy, _BtnLblBroadcastPrivacyPolicy;
    EmailLoginType _LoginType = EmailLoginType::NewUser;
    bool _BackToWelcome = true; // where closing leads outside a conversion: the welcome view, else registration
    std::string _GetHelpPrefab;

    void OnCreated() override { OnEnabled(); }
    void OnEnabled() override;

    std::string UserEmail() const override;
    std::string TOS() const override;
    EmailLoginType EmailUserLoginType() const override { return _LoginType; }
    bool CheckEmail() const override { return true; }

    void OnClickSignInByEmail();
    void OnClickShowSignin();
    void OnClickSigninAsGuest();
    /// Opens the help pop-up over the scene with the address typed; nothing without its template.
    void OnClickHelp();
    void OnClickClose();
    void OnClickTOS();
    void OnClickPOP();
    void OnClickBroadcastTOSAndPrivacyPolicy();
    void OnToggleTermsAndCondition(bool) {}
    void PopupTurnedOff() override { OnClickClose(); }
    bool OnClickBack() override { return true; }
    void Reset() override;
    void DeInit() override;
    void SetAsset(Value target, const Args& data) override;

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void ShowErrorMessage(const std::string& errorMsg, bool singleMsg, bool changeTitle);
    void ShowHelp(bool status);
    void ResetErrorMessage();
    void SetBroadcasterPrivacyPolicyData();

private:
    loginviews::ErrorArea ErrorLabel() const;
};

} // namespace hv
