#include "account/login/ZentRegisterPopupHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "messages/StatusDialog.h"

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

} // namespace hv
