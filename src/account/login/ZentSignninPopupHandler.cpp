/*
 * Drives sign-in by e-mail address: it checks the input, sends the request with itself as
 * credentials and handler, and picks the next view from the answer. UserProperty's stored address
 * links the steps: it fills the field on enabling, is emptied when a sign-in starts, and is
 * written again once the server accepts the address or sends a code. Messages go through one error
 * area, and ShowHelp swaps the other buttons for the help button. Closing the form either
 * navigates away or, during a guest conversion, starts a guest sign-in that is answered in the
 * same LoginResponse.
 */
#include "account/login/ZentSignninPopupHandler.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "account/login/MigrateUserInfoAssetParser.h"
#include "account/login/ZentLoginRequest.h"
#include "account/session/AuthService.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/PrivacyPolicy.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/web/WebViewController.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(ZentSignninPopupHandler);

// Maps the names accepted for the _LoginType field to its values. The match is exact and
// case-sensitive: "Migrate" is found, "migrate" gives nullopt. A new enum value needs a line here
// before it can be set by name.
template <> struct EnumFieldNames<EmailLoginType> {
    static std::optional<EmailLoginType> Parse(std::string_view name) {
        if (name == "None") return EmailLoginType::None;
        if (name == "NewUser") return EmailLoginType::NewUser;
        if (name == "Migrate") return EmailLoginType::Migrate;
        return std::nullopt;
    }
};

namespace {

// Ignores an unset reference, so that a layout can omit a button group. Here the references are
// the objects themselves, not widgets on them.
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

// Fields and click handlers are registered under strings that the compiler does not check; a
// handler added to the class cannot be reached by name until it is listed here.
void ZentSignninPopupHandler::Describe(Class<ZentSignninPopupHandler>& c) {
    c.Field("_EmailInput", &ZentSignninPopupHandler::_EmailInput);
    c.Field("_SigninButton", &ZentSignninPopupHandler::_SigninButton);
    c.Field("_OtherButtons", &ZentSignninPopupHandler::_OtherButtons);
    c.Field("_HelpButton", &ZentSignninPopupHandler::_HelpButton);
    c.Field("_Title", &ZentSignninPopupHandler::_Title);
    c.Field("_ErrorTitle", &ZentSignninPopupHandler::_ErrorTitle);
    c.Field("_MessageGO", &ZentSignninPopupHandler::_MessageGO);
    c.Field("_ErrorMessageGO", &ZentSignninPopupHandler::_ErrorMessageGO);
    c.Field("_ErrorMessageSet1", &ZentSignninPopupHandler::_ErrorMessageSet1);
    c.Field("_ErrorMessageSet2", &ZentSignninPopupHandler::_ErrorMessageSet2);
    c.Field("_ErrorMessageSet2SubMessage", &ZentSignninPopupHandler::_ErrorMessageSet2SubMessage);
    c.Field("_TermsAndServiceToggle", &ZentSignninPopupHandler::_TermsAndServiceToggle);
    c.Field("_BroadcastPrivacyPolicy", &ZentSignninPopupHandler::_BroadcastPrivacyPolicy);
    c.Field("_LblBroadcastPrivacyPolicy", &ZentSignninPopupHandler::_LblBroadcastPrivacyPolicy);
    c.Field("_BtnLblBroadcastPrivacyPolicy", &ZentSignninPopupHandler::_BtnLblBroadcastPrivacyPolicy);
    c.Field("_LoginType", &ZentSignninPopupHandler::_LoginType);
    c.Field("_BackToWelcome", &ZentSignninPopupHandler::_BackToWelcome);
    c.Field("_GetHelpPrefab", &ZentSignninPopupHandler::_GetHelpPrefab);
    c.Method("OnClickSignInByEmail", &ZentSignninPopupHandler::OnClickSignInByEmail);
    c.Method("OnClickShowSignin", &ZentSignninPopupHandler::OnClickShowSignin);
    c.Method("OnClickSigninAsGuest", &ZentSignninPopupHandler::OnClickSigninAsGuest);
    c.Method("OnClickHelp", &ZentSignninPopupHandler::OnClickHelp);
    c.Method("OnClickClose", &ZentSignninPopupHandler::OnClickClose);
    c.Method("OnClickTOS", &ZentSignninPopupHandler::OnClickTOS);
    c.Method("OnClickPOP", &ZentSignninPopupHandler::OnClickPOP);
    c.Method("OnClickBroadcastTOSAndPrivacyPolicy", &ZentSignninPopupHandler::OnClickBroadcastTOSAndPrivacyPolicy);
}

// The form fills itself in OnEnabled, so these three AssetParser operations have no meaning for it
// and throw. Code that resets or fills parsers in general must leave this one out.
void ZentSignninPopupHandler::Reset() { throw std::logic_error("the sign-in form is never reset"); }
void ZentSignninPopupHandler::DeInit() { throw std::logic_error("the sign-in form is never ended"); }
void ZentSignninPopupHandler::SetAsset(Value, const Args&) { throw std::logic_error("the sign-in form is not filled"); }

void ZentSignninPopupHandler::OnEnabled() {
    // Overwrites whatever the field held with the stored address, or with nothing when none is
    // stored.
    if (_EmailInput) _EmailInput->SetTextWithoutNotify(UserProperty::UserEmail().value_or(""));
    SetBroadcasterPrivacyPolicyData();
}

// A missing input field reads as an empty address, which OnClickSignInByEmail refuses.
std::string ZentSignninPopupHandler::UserEmail() const { return _EmailInput ? _EmailInput->Text() : std::string(); }

// Reports the licensor's checkbox only; the _TermsAndServiceToggle box is enforced in
// OnClickSignInByEmail instead. A layout without the licensor's box reports "True".
std::string ZentSignninPopupHandler::TOS() const {
    return !_BroadcastPrivacyPolicy || _BroadcastPrivacyPolicy->IsOn() ? "True" : "False";
}

void ZentSignninPopupHandler::SetBroadcasterPrivacyPolicyData() {
    const auto& policy = ApplicationProperty::BroadcasterPrivacyPolicyInfo;
    // Without a policy both labels keep the text they already have.
    if (!policy) return;
    SetText(_LblBroadcastPrivacyPolicy, policy->Text.value_or(""));
    SetText(_BtnLblBroadcastPrivacyPolicy, policy->PolicyText.value_or(""));
}

// ---- the message area ----

loginviews::ErrorArea ZentSignninPopupHandler::ErrorLabel() const {
    // The parts are matched by position, and neighbours share a type, so two swapped entries could
    // compile and show texts in the wrong place. The area is built anew for each message and
    // therefore uses the current references.
    return {_Title,
            _ErrorTitle,
            _MessageGO,
            _ErrorMessageGO,
            _ErrorMessageSet1,
            _ErrorMessageSet2,
            _ErrorMessageSet2SubMessage};
}

void ZentSignninPopupHandler::ShowErrorMessage(const std::string& errorMsg, bool singleMsg, bool changeTitle) {
    ErrorLabel().Show(errorMsg, singleMsg, changeTitle);
}

// The two groups are never switched on together: true shows the help button and hides the other
// ways in, false does the reverse.
void ZentSignninPopupHandler::ShowHelp(bool status) {
    Show(_OtherButtons, !status);
    Show(_HelpButton, status);
}

void ZentSignninPopupHandler::ResetErrorMessage() {
    ShowErrorMessage({}, false, false);
    ShowHelp(false);
}

// ---- the buttons ----

void ZentSignninPopupHandler::OnClickSignInByEmail() {
    // Emptied before the checks, so an address from an earlier attempt does not stay stored when
    // this one is refused. The typed text is unaffected, because UserEmail() reads the field.
    UserProperty::UserEmail(std::string());
    const std::string email = UserEmail();
    // The checks run address, terms, licensor terms, and stop at the first that fails. With a bad
    // address and both boxes off, only the address message appears.
    if (!_EmailInput || email.empty() || !InputValidator::IsValidEmail(email)) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_EMAIL_INVALID"), true, false);
        return;
    }
    // A box that the layout leaves out counts as accepted, here and in the next check.
    if (_TermsAndServiceToggle && !_TermsAndServiceToggle->IsOn()) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_TERMS"), true, false);
        return;
    }
    if (_BroadcastPrivacyPolicy && !_BroadcastPrivacyPolicy->IsOn()) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_LICENSOR_TERMS"), true, false);
        return;
    }
    // Takes down an earlier refusal together with its help button, so that neither remains while
    // the new request is running.
    ResetErrorMessage();
    StatusDialog::Show();
    ZentLoginRequest::CreateRequest(true)->Login(this, this);
}

// Despite its name, this leads to the registration view; this form is already the sign-in.
void ZentSignninPopupHandler::OnClickShowSignin() { loginviews::Load(ZENTGameState::Login().ZENTSignup); }

void ZentSignninPopupHandler::OnClickSigninAsGuest() {
    StatusDialog::Show();
    GuestLoginRequest::CreateRequest()->Login(this, this);
}

// Also reached through PopupTurnedOff, so dismissing the pop-up has the same effect as the close
// button.
void ZentSignninPopupHandler::OnClickClose() {
    ResetErrorMessage();
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    // An empty UserConversion means that no guest is being converted, so leaving is plain
    // navigation. A missing manager is treated the same way.
    if (!manager || manager->UserConversion().empty()) {
        const auto& views = ZENTGameState::Login();
        loginviews::Load(_BackToWelcome ? views.WelcomScreen : views.ZENTSignup);
        return;
    }
    // TOS() reads the licensor's box when the guest request asks for it. A box left off would send
    // "False", so both are ticked before the request is created.
    if (_TermsAndServiceToggle) _TermsAndServiceToggle->SetIsOn(true);
    if (_BroadcastPrivacyPolicy) _BroadcastPrivacyPolicy->SetIsOn(true);
    OnClickSigninAsGuest();
}

void ZentSignninPopupHandler::OnClickHelp() {
    // Both exits come before the form is hidden; otherwise the player would be left with neither
    // the form nor the help pop-up.
    if (_GetHelpPrefab.empty()) return;
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return;
    ResetErrorMessage();
    const std::string email = UserEmail();
    Owner()->SetActive(false);
    // The pop-up is attached to the scene manager's object, not to this form, which has just been
    // deactivated and would keep its children hidden.
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(_GetHelpPrefab, manager->Owner());
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(email)});
}

void ZentSignninPopupHandler::OnClickTOS() { loginviews::OpenTerms(Owner(), true); }

void ZentSignninPopupHandler::OnClickPOP() { loginviews::OpenPrivacyPolicy(Owner(), true); }

// Unlike the registration form, there is no fallback address: without a policy or its URL the
// click does nothing. Only the title has a default.
void ZentSignninPopupHandler::OnClickBroadcastTOSAndPrivacyPolicy() {
    const auto& policy = ApplicationProperty::BroadcasterPrivacyPolicyInfo;
    if (!policy) return;
    std::string title = policy->PolicyText.value_or("");
    if (title.empty()) title = loginviews::Text("QWLD_PRIVACY_POLICY");
    const std::string url = policy->PolicyUrl.value_or("");
    if (!url.empty()) WebViewController::Init(Owner(), title, url, WebViewType::WebView, false, false);
}

// ---- answers ----

void ZentSignninPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                            std::shared_ptr<AutheticationResponse> response) {
    // Read once at the start, so that every branch works with the same address even after another
    // view has been loaded.
    const std::string email = UserEmail();
    if (status == LoginStatus::Success && response) {
        UserProperty::UserEmail(email);
        loginviews::OfferBonusOrHandOn(*Owner(), HVLoginSceneManager::NewAccountBonus::Activated, false, aInfo,
                                       response);
        return;
    }
    const AlertMessage* failure = loginviews::CodedFailureOrHandOn(status, aInfo, response);
    // Null means there is no coded failure left for this form to deal with; the codes below are
    // examined only for a non-null message.
    if (!failure) return;
    const AlertMessage& message = *failure;
    const std::string& code = message.Code;
    // The player stays on this form to correct the address, so the busy dialog raised by the
    // button must be taken down here. This is the only answer that brings up the help button.
    if (code == AlertMessageCode::OTP_FAIL) {
        ShowErrorMessage(message.Value, true, false);
        ShowHelp(true);
        StatusDialog::Hide();
    } else if (code == AlertMessageCode::OTP_SENT || code == AlertMessageCode::FORCE_ACTIVATE) {
        // The address and code state are stored before the next view loads, so they are already in
        // place when it starts. Both codes take this path.
        UserProperty::UserEmail(email);
        loginviews::StoreCodeState(message, email);
        // Data that does not parse as migration details leaves the stored level as it was, and the
        // view below still opens.
        if (auto info = MigrateUserInfo::Parse(message.Data)) {
            UserProperty::MigrateUserLevel(info->UserLevel());
            ResetErrorMessage();
        }
        loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
    } else if (code == AlertMessageCode::CHECK_EMAIL_NEW_USER) {
        // During a conversion the provider passed on is "HVQT"; in an ordinary sign-in it is an
        // empty string.
        loginviews::OpenEmailConfirmation(aInfo, AuthService::IsProcessingUserConversion ? ZentLoginRequest::kProvider
                                                                                         : std::string());
    } else if (code == AlertMessageCode::LINK_DEVICE) {
        loginviews::OpenLinkDevice(email);
    } else {
        // Codes not listed above are left to the scene manager. The return skips the log line
        // below, which covers only the failures handled here.
        loginviews::HandToManager(status, aInfo, response);
        return;
    }
    LogInfo("account", "Login Status : Failed");
}

} // namespace hv
