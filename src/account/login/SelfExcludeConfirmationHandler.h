#pragma once
// The consent step of the sign-in scene: when the server answers a sign-in with a request for consent, the player
// ticks two agreements and the step repeats the sign-in with the provider that was in use. Its answer is handled
// as the other sign-in views handle theirs (welcome pop-up, code view, an error beside the agreements); the rest
// goes to the scene's manager. Closing goes back to the e-mail entry view.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include "app/nav/IZentBackListener.h"
#include <string>

namespace hv {

class Label;
class Toggle;

class SelfExcludeConfirmationHandler final : public AssetParser,
                                             public ILoginCredentials,
                                             public ILoginResponseHandler,
                                             public IZentBackListener {
public:
    static void Describe(Class<SelfExcludeConfirmationHandler>& c);

    Ref<Toggle> toggle1, toggle2;
    std::string _WelcomeBackUserInfoPrefab;
    // The message area: the normal part and the error part.
    Ref<Object> _MessageGO, _ErrorMessageGO;
    Ref<Label> _LblMessage, _LblErrorMessage;
    Ref<Label> _CheckBoxMessage1, _CheckBoxMessage2;
    Ref<Object> _HelplineButton; // shown only while a helpline page is known

    std::string userEmail;
    std::string loginProvider;
    bool IsActivateUser = false;

    void OnEnabled() override;
    void SetAsset(Value target, const Args& data) override;
    bool OnClickBack() override { return true; }

    std::string UserEmail() const override { return userEmail; }
    std::string TOS() const override { return "True"; }

    void OnClickConfirm();
    void OnClickGamblingHelpline();
    void OnclickClose();
    void ShowErrorMessage(const std::string& message, bool error);

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;

private:
};

} // namespace hv
