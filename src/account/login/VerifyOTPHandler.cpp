#include "account/login/VerifyOTPHandler.h"
#include "account/login/ActivateLaterPopupHandler.h"
#include "account/login/ChangeEmailPopupHandler.h"
#include "account/login/LoginViews.h"
#include "account/login/OTPSentThanksPopupHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(VerifyOTPHandler);

namespace {
constexpr const char* kWrongCode = "1033";
constexpr const char* kCodeResent = "1036";
constexpr const char* kEnterPassword = "1039";
constexpr const char* kNewPassword = "1042";
constexpr const char* kCodeSentTemplate = "account/CodeSent";
constexpr const char* kActivateTitle = "ACTIVATE ACCOUNT";
constexpr const char* kLinkDeviceTitle = "LINK DEVICE";
constexpr size_t kCodeLength = 6;

/// A pop-up of the code view under the scene's pop-up canvas, filled with the view as its target.
Ref<Object> OpenPopup(const char* templateName, Ref<Component> view, const Args& data) {
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager || !manager->PopupCanvas()) return nullptr;
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(templateName, manager->PopupCanvas());
    if (auto parser = popup->GetInChildren<AssetParser>(true)) parser->SetAsset(Value(view), data);
    return popup;
}
} // namespace

void VerifyOTPHandler::Describe(Class<VerifyOTPHandler>& c) {
    c.Extends<AccountForm>();
    c.Field("_OtpInput", &VerifyOTPHandler::_OtpInput);
    c.Field("_MessageLabel", &VerifyOTPHandler::_MessageLabel);
    c.Field("_Title", &VerifyOTPHandler::_Title);
    c.Field("_BtnActivate", &VerifyOTPHandler::_BtnActivate);
    c.Field("_ActivateAccountTitleText", &VerifyOTPHandler::_ActivateAccountTitleText);
    c.Field("_LinkDeviceTitleText", &VerifyOTPHandler::_LinkDeviceTitleText);
    c.Field("_ActivateLaterGo", &VerifyOTPHandler::_ActivateLaterGo);
    c.Field("_HelpG0", &VerifyOTPHandler::_HelpG0);
    c.Method("OnChangeOtp", &VerifyOTPHandler::OnChangeOtp);
    c.Method("OnClickGetHelp", &VerifyOTPHandler::OnClickGetHelp);
    c.Method("OnClickClose", &VerifyOTPHandler::OnClickClose);
    c.Method("OnClickVerify", &VerifyOTPHandler::OnClickVerify);
    c.Method("OnClickResend", &VerifyOTPHandler::OnClickResend);
    c.Method("OnClickChangeEmail", &VerifyOTPHandler::OnClickChangeEmail);
    c.Method("OnClickActivateLater", &VerifyOTPHandler::OnClickActivateLater);
}

std::string VerifyOTPHandler::UserEmail() const { return UserProperty::UserEmail().value_or(""); }
std::string VerifyOTPHandler::Otp() const { return _OtpInput ? _OtpInput->Text() : std::string(); }

void VerifyOTPHandler::OnCreated() {
    if (_OtpInput) _OtpInput->SetTextWithoutNotify({});
    OnChangeOtp();
}

void VerifyOTPHandler::OnEnabled() {
    AccountForm::OnEnabled();
    if (_MessageLabel) _MessageLabel->SetText(UserProperty::OTPMessage().value_or("") + "\n" + UserEmail());
    SetView(UserProperty::OtpViewStatus());
    IsActivateUser = false;
    OnChangeOtp();
}

void VerifyOTPHandler::SetView(OTPViewState state) {
    bool normal = state == OTPViewState::NORMAL;
    if (_HelpG0) _HelpG0->SetActive(!normal);
    if (_ActivateLaterGo) _ActivateLaterGo->SetActive(normal);
    if (!_Title) return;
    if (state == OTPViewState::LINK_DEVICE)
        _Title->SetText(_LinkDeviceTitleText.empty() ? kLinkDeviceTitle : _LinkDeviceTitleText);
    else
        _Title->SetText(_ActivateAccountTitleText.empty() ? kActivateTitle : _ActivateAccountTitleText);
}

void VerifyOTPHandler::OnChangeOtp() {
    if (_BtnActivate) _BtnActivate->SetInteractable(Otp().size() >= kCodeLength);
}

void VerifyOTPHandler::OnClickGetHelp() {
    if (_OtpInput) _OtpInput->SetTextWithoutNotify({});
    OnChangeOtp();
    if (auto& open = MessagesNeighbours::Get().openUrl)
        open(GorvikUtils::FormEmailTemplate(loginviews::SupportMailbox(), {}, {}));
}

void VerifyOTPHandler::OnClickClose() {
    OTPViewState state = UserProperty::OtpViewStatus();
    if (state == OTPViewState::NORMAL) {
        if (!OpenPopup(ActivateLaterPopupHandler::kTemplate, Ref<Component>(this),
                       Args{Value(UserEmail()), Value(UserProperty::MigrateUserLevel())}))
            LogWarning("account", "/!\\ [VerifyOTPHandler] Reference missing : Activate Later Popup");
        return;
    }
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    bool converting = manager && !manager->UserConversion().empty();
    if (_OtpInput) _OtpInput->SetTextWithoutNotify({});
    if (!converting) {
        UserProperty::OtpViewStatus(OTPViewState::NORMAL);
        UserProperty::MigrateUserLevel("?");
        loginviews::Load(ZENTGameState::Login().Email_Migrate);
        return;
    }
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->ActivateLater(this, this);
}

bool VerifyOTPHandler::IsFieldCode(const std::string& code) const { return code == kWrongCode; }

void VerifyOTPHandler::OnClickVerify() {
    if (Otp().empty()) return;
    StatusDialog::Show();
    IsActivateUser = true;
    ZentLoginRequest::CreateRequest(true)->VerifyOTP(this, this);
}

void VerifyOTPHandler::OnClickResend() {
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->ResendOtp(this, this);
}

void VerifyOTPHandler::OnClickChangeEmail() {
    OpenPopup(ChangeEmailPopupHandler::kTemplate, Ref<Component>(this), Args{Value(UserEmail())});
}

void VerifyOTPHandler::OnClickActivateLater() {
    OpenPopup(ActivateLaterPopupHandler::kTemplate, Ref<Component>(this),
              Args{Value(UserEmail()), Value(UserProperty::MigrateUserLevel())});
}

void VerifyOTPHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                     std::shared_ptr<AutheticationResponse> response) {
    const std::string code = status == LoginStatus::Failed && aInfo && aInfo->message ? aInfo->message->Code : "";
    if (code == kCodeResent) {
        StatusDialog::Hide();
        using Pair = std::pair<std::string, std::string>;
        if (!OpenPopup(kCodeSentTemplate, Ref<Component>(this),
                       Args{Value(Pair{OTPSentThanksPopupHandler::KEY_EMAIL, UserEmail()}),
                            Value(Pair{OTPSentThanksPopupHandler::KEY_MESSAGE, aInfo->message->Value})}))
            ShowError(aInfo->message->Value);
        return;
    }
    if (code == kNewPassword || code == kEnterPassword) {
        loginviews::StoreEmail(aInfo->message->Email);
        loginviews::Load(code == kNewPassword ? ZENTGameState::Login().Set_Password
                                              : ZENTGameState::Login().Enter_Password);
        return;
    }
    AccountForm::LoginResponse(status, aInfo, response);
}

} // namespace hv
