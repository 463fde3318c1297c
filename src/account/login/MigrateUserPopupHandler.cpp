/*
 * Runs a sign-in pop-up with e-mail, guest, Facebook and Apple buttons. Each button that sends a
 * request checks the toggles, clears the shown error and the stored address, notes the provider,
 * and calls Login with this object as both credentials and handler. The answer arrives in
 * LoginResponse, where a success may open a bonus pop-up, a known failure code shows an error or
 * opens the next view, and the rest goes to the scene's manager. The provider and IsActivateUser
 * keep their values from the press until the answer reads them.
 */
#include "account/login/MigrateUserPopupHandler.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "account/login/SocialLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "account/records/MigrateUserInfo.h"
#include "account/records/SelfExcludeConfirmationPopupInfo.h"
#include "account/session/AuthService.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/startup/StartupNeighbours.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(MigrateUserPopupHandler);

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowLabel(const Ref<Label>& label, bool on) {
    if (label) label->Owner()->SetActive(on);
}

} // namespace

void MigrateUserPopupHandler::Describe(Class<MigrateUserPopupHandler>& c) {
    c.Field("_EmailInput", &MigrateUserPopupHandler::_EmailInput);
    c.Field("_SigninButton", &MigrateUserPopupHandler::_SigninButton);
    c.Field("_OtherButtons", &MigrateUserPopupHandler::_OtherButtons);
    c.Field("_HelpButtons", &MigrateUserPopupHandler::_HelpButtons);
    c.Field("_Title", &MigrateUserPopupHandler::_Title);
    c.Field("_ErrorTitle", &MigrateUserPopupHandler::_ErrorTitle);
    c.Field("_MessageGO", &MigrateUserPopupHandler::_MessageGO);
    c.Field("_ErrorMessageGO", &MigrateUserPopupHandler::_ErrorMessageGO);
    c.Field("_ErrorMessageSet1", &MigrateUserPopupHandler::_ErrorMessageSet1);
    c.Field("_ErrorMessageSet2", &MigrateUserPopupHandler::_ErrorMessageSet2);
    c.Field("_ErrorMessageSet2SubMessage", &MigrateUserPopupHandler::_ErrorMessageSet2SubMessage);
    c.Field("_TermsAndServiceToggle", &MigrateUserPopupHandler::_TermsAndServiceToggle);
    c.Field("_AgeVerificationToggle", &MigrateUserPopupHandler::_AgeVerificationToggle);
    c.Field("_LblFBBonus", &MigrateUserPopupHandler::_LblFBBonus);
    c.Field("_LblPrizeInfo", &MigrateUserPopupHandler::_LblPrizeInfo);
    c.Field("_WelcomeBackUserInfoPrefab", &MigrateUserPopupHandler::_WelcomeBackUserInfoPrefab);
    c.Field("_GetHelpPrefab", &MigrateUserPopupHandler::_GetHelpPrefab);
    c.Field("_BackToWelcome", &MigrateUserPopupHandler::_BackToWelcome);
    c.Field("_AppleSigninButton", &MigrateUserPopupHandler::_AppleSigninButton);
    c.Method("OnClickSignInByEmail", &MigrateUserPopupHandler::OnClickSignInByEmail);
    c.Method("OnClickShowSignin", &MigrateUserPopupHandler::OnClickShowSignin);
    c.Method("OnClickSigninAsGuest", &MigrateUserPopupHandler::OnClickSigninAsGuest);
    c.Method("OnClickFacebookLogin", &MigrateUserPopupHandler::OnClickFacebookLogin);
    c.Method("OnClickAppleLogin", &MigrateUserPopupHandler::OnClickAppleLogin);
    c.Method("OnClickHelp", &MigrateUserPopupHandler::OnClickHelp);
    c.Method("OnClickGoBack", &MigrateUserPopupHandler::OnClickGoBack);
    c.Method("OnClickClose", &MigrateUserPopupHandler::OnClickClose);
    c.Method("OnClickTOS", &MigrateUserPopupHandler::OnClickTOS);
    c.Method("OnClickPOP", &MigrateUserPopupHandler::OnClickPOP);
}

void MigrateUserPopupHandler::OnCreated() { Show(_AppleSigninButton, true); }

void MigrateUserPopupHandler::OnEnabled() {
    // Each time the view is enabled, the stored address replaces the field's text; with none
    // stored the field becomes empty.
    if (_EmailInput) _EmailInput->SetTextWithoutNotify(UserProperty::UserEmail().value_or(""));
    if (_LblPrizeInfo) {
        SetText(_LblPrizeInfo, UserProperty::SignUpBonusText);
        // An empty bonus text hides the label altogether, so no blank line is shown.
        ShowLabel(_LblPrizeInfo, !UserProperty::SignUpBonusText.empty());
    }
}

// Only a string as the first argument is used; without one the bonus label keeps its text. The
// target is ignored.
void MigrateUserPopupHandler::SetAsset(Value, const Args& data) {
    if (auto bonus = data.At<std::string>(0)) SetText(_LblFBBonus, *bonus);
}

// The field wins when there is one; emailData stands in for it on an object without a field and is
// filled by SignInByEmail.
std::string MigrateUserPopupHandler::UserEmail() const { return _EmailInput ? _EmailInput->Text() : emailData; }

// ---- the message area ----

void MigrateUserPopupHandler::ShowErrorMessage(const std::string& errorMsg, const std::string& subMessage,
                                               bool singleMsg, bool changeTitle) {
    // The members are filled by position, so this order must match the declaration of ErrorArea.
    // Two labels swapped here would still compile and show text in the wrong place.
    loginviews::ErrorArea{_Title,
                          _ErrorTitle,
                          _MessageGO,
                          _ErrorMessageGO,
                          _ErrorMessageSet1,
                          _ErrorMessageSet2,
                          _ErrorMessageSet2SubMessage}
        .Show(errorMsg, singleMsg, changeTitle, subMessage);
    // This view has no fixed sub-line: without a sub-message it is empty, never the last one shown.
    if (!errorMsg.empty() && subMessage.empty()) SetText(_ErrorMessageSet2SubMessage, std::string());
}

// The two button groups exclude each other: showing the help hides the other buttons, and the
// reverse.
void MigrateUserPopupHandler::ShowHelp(bool status) {
    Show(_HelpButtons, status);
    Show(_OtherButtons, !status);
}

// The empty message brings back the normal message and title, and the usual buttons replace the
// help ones that a refused code had shown.
void MigrateUserPopupHandler::ResetErrorMessage() {
    ShowErrorMessage({}, {}, true, false);
    ShowHelp(false);
}

void MigrateUserPopupHandler::OnClickGoBack() { ResetErrorMessage(); }

// ---- the buttons ----

bool MigrateUserPopupHandler::CheckToggles(bool withAge) {
    // A toggle that the layout does not set is not asked for. The terms come first, so with both
    // toggles off only the terms error shows; the age error follows once the terms are accepted.
    if (_TermsAndServiceToggle && !_TermsAndServiceToggle->IsOn()) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_TERMS"), {}, true, false);
        return false;
    }
    if (withAge && _AgeVerificationToggle && !_AgeVerificationToggle->IsOn()) {
        ShowErrorMessage(loginviews::Text("LOGIN_ERROR_AGE"), {}, true, false);
        return false;
    }
    return true;
}

void MigrateUserPopupHandler::OnClickSignInByEmail() {
    // Without an input field the press ends here with the invalid-address error; an object of that
    // kind can sign in only through SignInByEmail with an address.
    if (!_EmailInput || !InputValidator::IsValidEmail(_EmailInput->Text())) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_EMAIL_INVALID"), {}, true, false);
        return;
    }
    // The e-mail sign-in asks for the terms only; the guest, Facebook and Apple buttons also ask
    // for the age.
    if (!CheckToggles(false)) return;
    ResetErrorMessage();
    // Only the stored address is cleared. The typed one stays in the field, where UserEmail reads
    // it for the request, and LoginResponse stores it again when the answer needs it.
    UserProperty::UserEmail(std::string());
    SignInByEmail({});
}

// An empty address means that the current one is used. Any other is put where UserEmail will find
// it, which has to happen before Login is called with this object as credentials.
void MigrateUserPopupHandler::SignInByEmail(const std::string& email) {
    if (!email.empty()) {
        if (_EmailInput)
            _EmailInput->SetTextWithoutNotify(email);
        else
            emailData = email;
    }
    StatusDialog::Show();
    // Read when the answer arrives: true asks for the Activated bonus, false for the Plain one.
    IsActivateUser = true;
    loginProvider = ZentLoginRequest::kProvider;
    ZentLoginRequest::CreateRequest(true)->Login(this, this);
}

void MigrateUserPopupHandler::OnClickShowSignin() {
    if (!CheckToggles(true)) return;
    ResetErrorMessage();
    // No request goes out from here; the sign-up view takes over once both toggles are on.
    loginviews::Load(ZENTGameState::Login().ZENTSignup);
}

void MigrateUserPopupHandler::OnClickSigninAsGuest() {
    if (!CheckToggles(true)) return;
    ResetErrorMessage();
    UserProperty::UserEmail(std::string());
    StatusDialog::Show();
    IsActivateUser = false;
    auto request = GuestLoginRequest::CreateRequest();
    // Taken from the request before it is sent, because a self-exclusion answer copies the
    // provider into its consent record.
    loginProvider = request->Provider();
    request->Login(this, this);
}

void MigrateUserPopupHandler::OnClickFacebookLogin() {
    if (!CheckToggles(true)) return;
    ResetErrorMessage();
    UserProperty::UserEmail(std::string());
    StatusDialog::Show();
    auto request = FacebookLoginRequest::CreateRequest();
    loginProvider = request->Provider();
    request->Login(this, this);
}

void MigrateUserPopupHandler::OnClickAppleLogin() {
    if (!CheckToggles(true)) return;
    ResetErrorMessage();
    UserProperty::UserEmail(std::string());
    auto request = AppleLoginRequest::CreateRequest();
    loginProvider = request->Provider();
    request->Login(this, this);
}

void MigrateUserPopupHandler::OnClickHelp() {
    // Both early returns come before the reset, so a press that cannot open the help leaves the
    // shown error as it is.
    if (_GetHelpPrefab.empty()) return;
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return;
    ResetErrorMessage();
    Ref<Object> popup = Engine::Get().GetAssets().Instantiate(_GetHelpPrefab, manager->Owner());
    // The help pop-up gets this object as its target, the address first and the e-mail migration
    // view second; the order of the arguments matters, as they carry no names.
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)),
                         Args{Value(UserEmail()), Value(&ZENTGameState::Login().Email_Migrate)});
    // The view is hidden and not destroyed, since the help pop-up was given it as its target.
    Owner()->SetActive(false);
}

void MigrateUserPopupHandler::OnClickClose() {
    ResetErrorMessage();
    // Going back to the welcome screen keeps the session. Otherwise the session is cleared and
    // portrait is requested before the landing view loads.
    if (_BackToWelcome) {
        loginviews::Load(ZENTGameState::Login().WelcomScreen);
        return;
    }
    AuthService::ClearSession(false, false);
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
    ViewController::pInstance()->LoadView(&ZENTGameState::HVWebScreen().HVLandingView);
}

void MigrateUserPopupHandler::OnClickTOS() { loginviews::OpenTerms(Owner(), true); }

void MigrateUserPopupHandler::OnClickPOP() { loginviews::OpenPrivacyPolicy(Owner(), true); }

// ---- answers ----

void MigrateUserPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                            std::shared_ptr<AutheticationResponse> response) {
    // A success without a response is not handled in this branch; it falls through to
    // CodedFailureOrHandOn, which passes it to the manager because it is not a failure.
    if (status == LoginStatus::Success && response) {
        // An empty address, as with a guest who typed none, leaves the stored one unchanged.
        loginviews::StoreEmail(UserEmail());
        using Bonus = HVLoginSceneManager::NewAccountBonus;
        loginviews::OfferBonusOrHandOn(*Owner(), IsActivateUser ? Bonus::Activated : Bonus::Plain, true, aInfo,
                                       response);
        return;
    }
    const AlertMessage* failure = loginviews::CodedFailureOrHandOn(status, aInfo, response);
    // Null means that the manager already has the answer, so nothing more may be done with it
    // here.
    if (!failure) return;
    // The reference leads into aInfo, which is a by-value parameter and so keeps the message alive
    // until the method ends.
    const AlertMessage& message = *failure;
    const std::string& code = message.Code;
    const std::string email = UserEmail();
    if (code == AlertMessageCode::OTP_FAIL) {
        // Lines "A" and "B" show "A" as the error and "B" as its sub-line, under the error title.
        // With fewer than two lines the message area stays as it is, but the help buttons still
        // appear.
        if (message.MessageList.size() >= 2)
            ShowErrorMessage(message.MessageList[0], message.MessageList[1], false, true);
        ShowHelp(true);
        StatusDialog::Hide();
    } else if (code == AlertMessageCode::OTP_SENT || code == AlertMessageCode::FORCE_ACTIVATE) {
        // The state must be stored before the card is tried: the card's OK button loads the code
        // view later, and without a card that view is loaded at once.
        loginviews::StoreCodeState(message, email);
        // Only an opened card hides this view. On false the code view is already being loaded, so
        // nothing is left to do here.
        if (loginviews::OpenWelcomeBackCard(_WelcomeBackUserInfoPrefab, Ref<Component>(this),
                                            MigrateUserInfo::Parse(message.Data))) {
            ResetErrorMessage();
            Owner()->SetActive(false);
        }
    } else if (code == AlertMessageCode::CHECK_EMAIL_NEW_USER) {
        loginviews::OpenEmailConfirmation(aInfo);
    } else if (code == AlertMessageCode::SELF_EXCLUDE_CONFIRMATION) {
        auto consent = std::make_shared<SelfExcludeConfirmationPopupInfo>();
        consent->contentList = message.MessageList;
        // The provider is copied before the member is cleared; the next sign-in press sets the
        // member again.
        consent->loginProvider = loginProvider;
        loginProvider.clear();
        // The step repeats this sign-in and reads the address from the stored one, which the sign-in cleared.
        loginviews::StoreEmail(email);
        loginviews::LoadWith(ZENTGameState::Login().SelfExcludeConfirmation, Value(consent));
    } else if (code == AlertMessageCode::LINK_DEVICE) {
        loginviews::OpenLinkDevice(email);
    } else if (code == AlertMessageCode::NEW_PASSWORD) {
        // The address is stored first because the password view works with the stored one; an
        // empty address keeps the earlier value.
        loginviews::StoreEmail(email);
        loginviews::Load(ZENTGameState::Login().Set_Password);
    } else if (code == AlertMessageCode::ENTER_PASSWORD) {
        loginviews::StoreEmail(email);
        loginviews::Load(ZENTGameState::Login().Enter_Password);
    } else {
        // CodedFailureOrHandOn kept this answer back because it has a code. A code not known here
        // must therefore be passed on explicitly, or the player would get no reaction.
        loginviews::HandToManager(status, aInfo, response);
    }
    // Reached by coded failures only, which includes codes that merely lead to the next step, such
    // as a code that was sent.
    LogInfo("account", "Login Status : Failed");
}

} // namespace hv
