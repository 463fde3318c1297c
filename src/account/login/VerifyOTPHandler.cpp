#include "account/login/VerifyOTPHandler.h"
#include "account/login/ZentLoginRequest.h"
#include "app/core/UserProperty.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/StatusDialog.h"

namespace hv {

HV_COMPONENT(VerifyOTPHandler);

namespace {
constexpr const char* kWrongCode = "1033";
constexpr const char* kCodeResent = "1036";
} // namespace

void VerifyOTPHandler::Describe(Class<VerifyOTPHandler>& c) {
    c.Extends<AccountForm>();
    c.Field("_OtpInput", &VerifyOTPHandler::_OtpInput);
    c.Field("_MessageLabel", &VerifyOTPHandler::_MessageLabel);
    c.Method("OnClickVerify", &VerifyOTPHandler::OnClickVerify);
    c.Method("OnClickResend", &VerifyOTPHandler::OnClickResend);
}

std::string VerifyOTPHandler::UserEmail() const { return UserProperty::UserEmail().value_or(""); }
std::string VerifyOTPHandler::Otp() const { return _OtpInput ? _OtpInput->Text() : std::string(); }

void VerifyOTPHandler::OnEnabled() {
    AccountForm::OnEnabled();
    if (_MessageLabel) _MessageLabel->SetText(UserProperty::OTPMessage().value_or("") + "\n" + UserEmail());
}

bool VerifyOTPHandler::IsFieldCode(const std::string& code) const { return code == kWrongCode || code == kCodeResent; }

void VerifyOTPHandler::OnClickVerify() {
    if (Otp().empty()) return;
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->VerifyOTP(this, this);
}

void VerifyOTPHandler::OnClickResend() {
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->ResendOtp(this, this);
}

} // namespace hv
