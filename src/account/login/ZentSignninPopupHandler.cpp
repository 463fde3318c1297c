#include "account/login/ZentSignninPopupHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "messages/StatusDialog.h"

namespace hv {

HV_COMPONENT(ZentSignninPopupHandler);

void ZentSignninPopupHandler::Describe(Class<ZentSignninPopupHandler>& c) {
    c.Extends<AccountForm>();
    c.Method("OnClickSignIn", &ZentSignninPopupHandler::OnClickSignIn);
}

void ZentSignninPopupHandler::OnClickSignIn() {
    if (!CheckInput()) return;
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->Login(this, this);
}

} // namespace hv
