#pragma once
// The registration form, the entry for new players: a terms checkbox gates its three ways in (Facebook, the e-mail
// sign-in form, a guest account). It shows the current prize draw, or that one is coming, and the link to the
// licensor's privacy page.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include "app/nav/IZentBackListener.h"

namespace hv {

class Label;
class LazyLoader;
class Toggle;

class ZentRegisterPopupHandler final : public AssetParser,
                                       public ILoginCredentials,
                                       public ILoginResponseHandler,
                                       public IZentBackListener {
public:
    static void Describe(Class<ZentRegisterPopupHandler>& c);

    Ref<Label> _LblBonus;
    Ref<LazyLoader> _ImgPrize;
    Ref<Label> _LblPrizeDescription, _LblComingSoon;
    Ref<Toggle> _ChkBoxTOS;
    Ref<Label> _LblErrorMsg, _BtnLblBroadcastPrivacyPolicy;
    /// The e-mail form's terms box: ticked when the player goes on to that form, so that terms accepted here are
    /// not asked for again.
    Ref<Toggle> _SignInTerms;

    void OnCreated() override;
    void OnEnabled() override;

    std::string TOS() const override;

    void OnClickFacebookLogin();
    void OnClickShowSignin();
    void OnClickSigninAsGuest();
    void OnClickClose();
    void OnClickBroadcastTOSAndPrivacyPolicy();
    void PopupTurnedOff() override { OnClickClose(); }
    bool OnClickBack() override { return true; }
    void Reset() override {}
    void DeInit() override {}
    void SetAsset(Value, const Args&) override {}

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void SetPrizeInfo();
    void SetBroadcasterPrivacyPolicyData();
    void ShowErrorMessage(const std::string& errorMsg, bool changeTitle = false);
    void ResetErrorMessage() { ShowErrorMessage({}); }

private:
    /// Clears the error line; false (with the message) while the terms checkbox is off.
    bool TermsAccepted();
};

} // namespace hv
