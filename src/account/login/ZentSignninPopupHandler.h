#pragma once
// The e-mail sign-in form: address and password. When the server refuses the address, the form offers its help
// pop-up, which shows the address typed and leads back to the e-mail entry.
#include "account/login/AccountForm.h"

namespace hv {

class ZentSignninPopupHandler final : public AccountForm {
public:
    static void Describe(Class<ZentSignninPopupHandler>& c);

    Ref<Object> _HelpButton;
    std::string _GetHelpPrefab;

    void OnClickSignIn();
    /// Opens the help pop-up over the scene with the address typed; nothing without its template.
    void OnClickHelp();
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void OnEnabled() override;

private:
    void ShowHelp(bool shown);
};

} // namespace hv
