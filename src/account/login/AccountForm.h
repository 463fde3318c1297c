#pragma once
// What the e-mail forms of the sign-in scene share: the e-mail and password fields, the message beside them, and
// the hand-over of every answer the form does not handle itself to the scene's manager. Input problems and the
// server's refusals of what was typed are shown beside the fields, and the fields keep what was typed.
#include "account/login/HVLoginSceneManager.h"
#include "account/login/ILoginResponseHandler.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <memory>
#include <string>

namespace hv {

class InputField;
class Label;

class AccountForm : public Component, public ILoginResponseHandler, public ILoginCredentials {
public:
    static constexpr size_t kMinPasswordLength = 8;

    static void Describe(Class<AccountForm>& c);

    Ref<InputField> _EmailInput, _PasswordInput;
    Ref<Label> _ErrorLabel;

    std::string UserEmail() const override;
    std::string Password() const override;
    std::string TOS() const override { return "true"; }

    void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                       std::shared_ptr<AutheticationResponse> response) override;
    void OnEnabled() override { ShowError({}); }

protected:
    /// The e-mail pattern and the password length; a problem is shown and false returned.
    bool CheckInput();
    void ShowError(const std::string& text);
    /// Result codes whose message belongs beside the fields of this form.
    virtual bool IsFieldCode(const std::string& code) const;
    /// The welcome pop-up a new account signed in through this form gets, and where it opens.
    virtual HVLoginSceneManager::NewAccountBonus StarterBonusKind() const {
        return HVLoginSceneManager::NewAccountBonus::Activated;
    }
    virtual bool BonusOverPopups() const { return false; }
};

} // namespace hv
