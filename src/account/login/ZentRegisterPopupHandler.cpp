#include "account/login/ZentRegisterPopupHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(ZentRegisterPopupHandler);

void ZentRegisterPopupHandler::Describe(Class<ZentRegisterPopupHandler>& c) {
    c.Extends<AccountForm>();
    c.Method("OnClickRegister", &ZentRegisterPopupHandler::OnClickRegister);
}

void ZentRegisterPopupHandler::OnClickRegister() {
    if (!CheckInput()) return;
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->SignUp(this, this);
}

void ZentRegisterPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                             std::shared_ptr<AutheticationResponse> response) {
    constexpr const char* kCodeSent = "1032";
    if (status != LoginStatus::Failed || !aInfo || !aInfo->message || aInfo->message->Code != kCodeSent) {
        AccountForm::LoginResponse(status, aInfo, response);
        return;
    }
    const AlertMessage& message = *aInfo->message;
    UserProperty::UserEmail(message.Email.empty() ? UserEmail() : message.Email);
    UserProperty::OTPMessage(message.Value);
    UserProperty::OtpViewStatus(OTPViewState::NORMAL);
    ViewController::pInstance()->LoadView(&ZENTGameState::LoginPortrait().AgeVerificationForm);
}

} // namespace hv
