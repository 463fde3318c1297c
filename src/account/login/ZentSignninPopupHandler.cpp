#include "account/login/ZentSignninPopupHandler.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/LoginViews.h"
#include "account/login/ZentLoginRequest.h"
#include "messages/StatusDialog.h"

namespace hv {

HV_COMPONENT(ZentSignninPopupHandler);

void ZentSignninPopupHandler::Describe(Class<ZentSignninPopupHandler>& c) {
    c.Extends<AccountForm>();
    c.Field("_BackToWelcome", &ZentSignninPopupHandler::_BackToWelcome);
    c.Method("OnClickSignIn", &ZentSignninPopupHandler::OnClickSignIn);
    c.Method("OnClickClose", &ZentSignninPopupHandler::OnClickClose);
}

void ZentSignninPopupHandler::OnClickClose() {
    ShowError({});
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    if (!manager || manager->UserConversion().empty()) {
        const auto& views = ZENTGameState::Login();
        loginviews::Load(_BackToWelcome ? views.WelcomScreen : views.ZENTSignup);
        return;
    }
    StatusDialog::Show();
    GuestLoginRequest::CreateRequest()->Login(this, this);
}

void ZentSignninPopupHandler::OnClickSignIn() {
    if (!CheckInput()) return;
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->Login(this, this);
}

} // namespace hv
