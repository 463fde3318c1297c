#pragma once
// The registration form: address and a new password; the server mails a code to confirm the address.
#include "account/login/AccountForm.h"

namespace hv {

class ZentRegisterPopupHandler final : public AccountForm {
public:
    static void Describe(Class<ZentRegisterPopupHandler>& c);
    void OnClickRegister();
    /// "1032": the code is on its way; the one-time-code view takes over. Everything else as every form.
    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;

protected:
    HVLoginSceneManager::NewAccountBonus StarterBonusKind() const override {
        return HVLoginSceneManager::NewAccountBonus::Plain;
    }
};

} // namespace hv
