#include "account/settings/SettingsLoginTypeHandler.h"
#include "account/login/SocialLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(SettingsLoginTypeHandler);

void SettingsLoginTypeHandler::Describe(Class<SettingsLoginTypeHandler>& c) {
    c.Field("connect_Btn", &SettingsLoginTypeHandler::connect_Btn);
    c.Field("login_Btn", &SettingsLoginTypeHandler::login_Btn);
    c.Field("lblBtnConnect", &SettingsLoginTypeHandler::lblBtnConnect);
    c.Field("lblBtnLogin", &SettingsLoginTypeHandler::lblBtnLogin);
    c.Field("title", &SettingsLoginTypeHandler::title);
    c.Field("titleMsg", &SettingsLoginTypeHandler::titleMsg);
    c.Method("OnclickLogin", &SettingsLoginTypeHandler::OnclickLogin);
    c.Method("ConnectWithFacebook", &SettingsLoginTypeHandler::ConnectWithFacebook);
    c.Method("ConvertGuestToApple", &SettingsLoginTypeHandler::ConvertGuestToApple);
    c.Method("OnClickClose", &SettingsLoginTypeHandler::OnClickClose);
}

void SettingsLoginTypeHandler::SetAsset(Value, const Args& data) {
    for (size_t i = 0; i < data.Size(); ++i) {
        if (const bool* flag = data[i].Get<bool>()) {
            if (registerTitle) continue;
            registerTitle = *flag;
            if (registerTitle) SetText(title, Engine::Get().GetTexts().Get("LOGIN_TYPE_REGISTER"));
        } else if (const std::string* text = data[i].Get<std::string>()) {
            if (!text->empty()) SetText(titleMsg, *text);
        } else if (auto content = data[i].As<GuestUserContent>()) {
            guestUserContent = content;
            const auto& lines = content->Descriptions;
            if (lines && !lines->empty() && !lines->front().empty()) SetText(titleMsg, lines->front());
            const auto& buttons = content->Buttons;
            if (!buttons) continue;
            for (const auto& button : *buttons) {
                if (!button) continue;
                if (button->Command == GuestUserContent::LOGIN_FB) {
                    if (!button->Text.empty()) SetText(lblBtnConnect, button->Text);
                } else if (button->Command == GuestUserContent::LOGIN ||
                           button->Command == GuestUserContent::FORCE_ACTIVATE_ACCOUNT) {
                    if (!button->Text.empty()) SetText(lblBtnLogin, button->Text);
                    emailLoginCommand = button->Command;
                }
            }
        }
    }
}

void SettingsLoginTypeHandler::OnclickLogin() {
    if (emailLoginCommand == GuestUserContent::FORCE_ACTIVATE_ACCOUNT)
        ZentLoginRequest::ActivateUser();
    else
        ZentLoginRequest::ConvertUserHVSignin();
}

void SettingsLoginTypeHandler::ConnectWithFacebook() { FacebookLoginRequest::ConvertUser(); }
void SettingsLoginTypeHandler::ConvertGuestToApple() { AppleLoginRequest::ConvertUser(); }

} // namespace hv
