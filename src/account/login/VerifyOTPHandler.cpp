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
constexpr const char* kActivateTitle = "ACTIVATE ACCOUNT";
constexpr const char* kLinkDeviceTitle = "LINK DEVICE";
constexpr size_t kCodeLength = 6;

/// A pop-up of the code view under the scene's pop-up canvas, filled with its target and data.
Ref<Object> OpenPopup(const std::string& templateName, Ref<Component> target, const Args& data) {
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager || !manager->PopupCanvas() || !Engine::Get().GetAssets().HasTemplate(templateName)) return nullptr;
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(templateName, manager->PopupCanvas());
    if (auto parser = popup->GetInChildren<AssetParser>(true)) parser->SetAsset(Value(target), data);
    return popup;
}
} // namespace

void VerifyOTPHandler::Describe(Class<VerifyOTPHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_Title", &VerifyOTPHandler::_Title);
    c.Field("_ChangeEmailPrefab", &VerifyOTPHandler::_ChangeEmailPrefab);
    c.Field("_ActivateLaterPrefab", &VerifyOTPHandler::_ActivateLaterPrefab);
    c.Field("_OTPSentThanksPrefab", &VerifyOTPHandler::_OTPSentThanksPrefab);
    c.Field("_LblEmail", &VerifyOTPHandler::_LblEmail);
    c.Field("_TxtOtp", &VerifyOTPHandler::_TxtOtp);
    c.Field("_BtnActivate", &VerifyOTPHandler::_BtnActivate);
    c.Field("_MessageGO", &VerifyOTPHandler::_MessageGO);
    c.Field("_LblMessage", &VerifyOTPHandler::_LblMessage);
    c.Field("_ErrorMessageGO", &VerifyOTPHandler::_ErrorMessageGO);
    c.Field("_LblErrorMessage", &VerifyOTPHandler::_LblErrorMessage);
    c.Field("_ActivateAccountTitleText", &VerifyOTPHandler::_ActivateAccountTitleText);
    c.Field("_LinkDeviceTitleText", &VerifyOTPHandler::_LinkDeviceTitleText);
    c.Field("_ActivateLaterGo", &VerifyOTPHandler::_ActivateLaterGo);
    c.Field("_HelpG0", &VerifyOTPHandler::_HelpG0);
    c.Method("OnClickActivate", &VerifyOTPHandler::OnClickActivate);
    c.Method("OnChangeOtp", &VerifyOTPHandler::OnChangeOtp);
    c.Method("OnClickGetCode", &VerifyOTPHandler::OnClickGetCode);
    c.Method("OnClickGetHelp", &VerifyOTPHandler::OnClickGetHelp);
    c.Method("OnClickClose", &VerifyOTPHandler::OnClickClose);
    c.Method("OnClickChangeEmail", &VerifyOTPHandler::OnClickChangeEmail);
    c.Method("OnClickActivateLater", &VerifyOTPHandler::OnClickActivateLater);
}

std::string VerifyOTPHandler::UserEmail() const { return UserProperty::UserEmail().value_or(""); }
std::string VerifyOTPHandler::Otp() const { return _TxtOtp ? _TxtOtp->Text() : std::string(); }

Ref<HVLoginSceneManager> VerifyOTPHandler::Manager() const {
    return target ? target : Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
}

void VerifyOTPHandler::OnCreated() {
    CleanOtp();
    OnChangeOtp();
}

void VerifyOTPHandler::OnEnabled() {
    if (_LblEmail) _LblEmail->SetText(UserEmail());
    ShowMessage(UserProperty::OTPMessage().value_or(""), false);
    SetView(UserProperty::OtpViewStatus());
    IsActivateUser = false;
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

void VerifyOTPHandler::ShowMessage(const std::string& message, bool isError) {
    if (_MessageGO) _MessageGO->SetActive(!isError);
    if (_ErrorMessageGO) _ErrorMessageGO->SetActive(isError);
    if (message.empty()) return;
    if (Ref<Label> label = isError ? _LblErrorMessage : _LblMessage) label->SetText(message);
}

void VerifyOTPHandler::CleanOtp() {
    if (_TxtOtp) _TxtOtp->SetTextWithoutNotify({});
    // An empty field cannot be sent.
    OnChangeOtp();
}

void VerifyOTPHandler::ResetViewData() {
    UserProperty::MigrateUserLevel("?");
    UserProperty::OtpViewStatus(OTPViewState::NORMAL);
}

void VerifyOTPHandler::OnChangeOtp() {
    if (_BtnActivate) _BtnActivate->SetInteractable(Otp().size() >= kCodeLength);
}

void VerifyOTPHandler::OnClickActivate() {
    if (Otp().empty()) return;
    StatusDialog::Show();
    IsActivateUser = true;
    ZentLoginRequest::CreateRequest(true)->VerifyOTP(this, this);
}

void VerifyOTPHandler::OnClickGetCode() {
    CleanOtp();
    SetView(UserProperty::OtpViewStatus());
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->ResendOtp(this, this);
}

void VerifyOTPHandler::OnClickGetHelp() {
    CleanOtp();
    if (auto& open = MessagesNeighbours::Get().openUrl)
        open(GorvikUtils::FormEmailTemplate(loginviews::SupportMailbox(), {}, {}));
}

bool VerifyOTPHandler::OpenActivateLater() {
    if (!OpenPopup(_ActivateLaterPrefab, Ref<Component>(this),
                   Args{Value(UserEmail()), Value(UserProperty::MigrateUserLevel())})) {
        LogWarning("account", "/!\\ [VerifyOTPHandler] Reference missing : Activate Later Popup");
        return false;
    }
    Owner()->SetActive(false);
    return true;
}

void VerifyOTPHandler::OnClickChangeEmail() {
    SetView(UserProperty::OtpViewStatus());
    CleanOtp();
    // The pop-up's answers that it does not handle itself are the scene manager's, as any sign-in form's.
    if (OpenPopup(_ChangeEmailPrefab, Ref<Component>(Manager().Get()), Args{Value(UserEmail())}))
        Owner()->SetActive(false);
}

void VerifyOTPHandler::OnClickActivateLater() {
    SetView(UserProperty::OtpViewStatus());
    CleanOtp();
    OpenActivateLater();
}

void VerifyOTPHandler::OnClickClose() {
    if (UserProperty::OtpViewStatus() == OTPViewState::NORMAL) {
        OpenActivateLater();
        return;
    }
    auto manager = Manager();
    if (!manager || manager->UserConversion().empty()) {
        ResetViewData();
        CleanOtp();
        loginviews::Load(ZENTGameState::Login().Email_Migrate);
        return;
    }
    StatusDialog::Show();
    CleanOtp();
    ZentLoginRequest::CreateRequest(true)->ActivateLater(this, this);
}

void VerifyOTPHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                     std::shared_ptr<AutheticationResponse> response) {
    auto manager = Manager();
    if (status == LoginStatus::Success && response && manager) {
        auto kind = IsActivateUser ? HVLoginSceneManager::NewAccountBonus::Activated
                                   : HVLoginSceneManager::NewAccountBonus::Plain;
        if (manager->OfferStarterBonus(response, kind, manager->PopupCanvas())) {
            Owner()->SetActive(false);
            return;
        }
    }
    const std::string code = status == LoginStatus::Failed && aInfo && aInfo->message ? aInfo->message->Code : "";
    if (code == AlertMessageCode::OTP_FAIL) {
        // The typed code stays for the player to correct.
        ShowMessage(aInfo->message->Value, true);
        StatusDialog::Hide();
        return;
    }
    if (code == AlertMessageCode::RESEND_OTP_SUCCESS) {
        using Pair = std::pair<std::string, std::string>;
        if (OpenPopup(_OTPSentThanksPrefab, Ref<Component>(this),
                      Args{Value(Pair{OTPSentThanksPopupHandler::KEY_EMAIL, UserEmail()}),
                           Value(Pair{OTPSentThanksPopupHandler::KEY_MESSAGE, aInfo->message->Value})})) {
            Owner()->SetActive(false);
            StatusDialog::Hide();
            return;
        }
    } else if (code == AlertMessageCode::NEW_PASSWORD || code == AlertMessageCode::ENTER_PASSWORD) {
        loginviews::StoreEmail(aInfo->message->Email);
        loginviews::Load(code == AlertMessageCode::NEW_PASSWORD ? ZENTGameState::Login().Set_Password
                                                                : ZENTGameState::Login().Enter_Password);
        return;
    }
    // An answer to a pop-up's request may come while the view is hidden behind it.
    Owner()->SetActive(true);
    if (manager) manager->LoginResponse(status, aInfo, response);
}

} // namespace hv
