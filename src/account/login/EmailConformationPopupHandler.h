#pragma once
// The confirmation view: shown when the server answers a new address with "1046". It repeats the server's title,
// text and address and binds the server's buttons, action i to button i: CONTINUE signs in with the address (or,
// with content, goes to the consent view), CLOSE goes back to the registration view.
#include "account/login/ILoginResponseHandler.h"
#include "app/core/AssetParser.h"
#include "media/web/WebViewAuthHandler.h"
#include "net/AlertDialogInfo.h"
#include <vector>

namespace hv {

class Button;
class Label;

class EmailConformationPopupHandler final : public AssetParser,
                                            public ILoginCredentials,
                                            public ILoginResponseHandler,
                                            public IZentBackListener {
public:
    static void Describe(Class<EmailConformationPopupHandler>& c);

    std::string userEmail;
    std::string _WelcomeBackUserInfoPrefab;
    std::vector<Ref<Button>> ActionButtons; // each with its caption as a child label
    Ref<Label> _Title, _Description, _Email;

    void OnEnabled() override;
    void SetAsset(Value, const Args&) override {}
    void Reset() override {}
    void DeInit() override {}
    void PopupTurnedOff() override;

    std::string UserEmail() const override { return userEmail; }
    std::string TOS() const override { return "True"; }

    void CheckEmailActions(const AlertDialogAction& action);
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    bool OnClickBack() override { return true; }
    void OnClickClose() {}

private:
    void Fill(const AlertDialogInfo& alert);
};

} // namespace hv
