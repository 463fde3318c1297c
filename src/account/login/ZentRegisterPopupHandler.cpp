/*
 * Runs the registration form: it shows the prize draw and the licensor's policy caption, then
 * leads the player into one of the ways to sign in. The display is rebuilt from
 * ApplicationProperty when the form is created and again whenever it is enabled. The Facebook,
 * guest and e-mail buttons pass through TermsAccepted first. The Facebook and guest requests get
 * this form both as the credentials they read and as the handler they answer, so both results
 * arrive in LoginResponse, which needs the login scene manager to be present.
 */
#include "account/login/ZentRegisterPopupHandler.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/LoginViews.h"
#include "account/login/SocialLoginRequest.h"
#include "app/config/ApplicationProperty.h"
#include "app/config/Constants.h"
#include "app/config/DrawData.h"
#include "app/config/PrivacyPolicy.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "media/images/LazyLoader.h"
#include "media/web/WebViewController.h"
#include "messages/StatusDialog.h"

namespace hv {

HV_COMPONENT(ZentRegisterPopupHandler);

namespace {

// Switches the object that owns the widget, not the widget itself; an unset reference is ignored,
// so a layout may leave parts out.
template <class T> void Show(const Ref<T>& part, bool on) {
    if (part) part->Owner()->SetActive(on);
}

} // namespace

// The quoted names are plain data that the compiler does not compare with the members, so a
// renamed member must keep its string or have it changed wherever the name is used.
void ZentRegisterPopupHandler::Describe(Class<ZentRegisterPopupHandler>& c) {
    c.Field("_LblBonus", &ZentRegisterPopupHandler::_LblBonus);
    c.Field("_ImgPrize", &ZentRegisterPopupHandler::_ImgPrize);
    c.Field("_LblPrizeDescription", &ZentRegisterPopupHandler::_LblPrizeDescription);
    c.Field("_LblComingSoon", &ZentRegisterPopupHandler::_LblComingSoon);
    c.Field("_ChkBoxTOS", &ZentRegisterPopupHandler::_ChkBoxTOS);
    c.Field("_LblErrorMsg", &ZentRegisterPopupHandler::_LblErrorMsg);
    c.Field("_BtnLblBroadcastPrivacyPolicy", &ZentRegisterPopupHandler::_BtnLblBroadcastPrivacyPolicy);
    c.Field("_SignInTerms", &ZentRegisterPopupHandler::_SignInTerms);
    c.Method("OnClickFacebookLogin", &ZentRegisterPopupHandler::OnClickFacebookLogin);
    c.Method("OnClickShowSignin", &ZentRegisterPopupHandler::OnClickShowSignin);
    c.Method("OnClickSigninAsGuest", &ZentRegisterPopupHandler::OnClickSigninAsGuest);
    c.Method("OnClickClose", &ZentRegisterPopupHandler::OnClickClose);
    c.Method("OnClickBroadcastTOSAndPrivacyPolicy", &ZentRegisterPopupHandler::OnClickBroadcastTOSAndPrivacyPolicy);
}

void ZentRegisterPopupHandler::OnCreated() {
    SetText(_LblBonus, {});
    SetPrizeInfo();
}

// Repeats the filling done at creation, so that a draw or policy set while the form was hidden
// appears the next time it is shown.
void ZentRegisterPopupHandler::OnEnabled() {
    SetText(_LblBonus, {});
    SetPrizeInfo();
    SetBroadcasterPrivacyPolicyData();
}

// Yields the words "True" and "False" rather than a bool; a layout without the checkbox counts as
// accepted, the same reading TermsAccepted uses.
std::string ZentRegisterPopupHandler::TOS() const { return !_ChkBoxTOS || _ChkBoxTOS->IsOn() ? "True" : "False"; }

// The coming-soon line and the prize widgets exclude each other: without a draw the line is shown
// and both prize parts are hidden.
void ZentRegisterPopupHandler::SetPrizeInfo() {
    const auto& draw = ApplicationProperty::PrizeDrawInfo;
    if (!draw) {
        Show(_LblComingSoon, true);
        Show(_ImgPrize, false);
        Show(_LblPrizeDescription, false);
        return;
    }
    Show(_LblComingSoon, false);
    if (!draw->PrizeUrl.empty() && _ImgPrize) {
        Show(_ImgPrize, true);
        _ImgPrize->SetAsset(Value(Ref<Component>(this)), Args{Value(draw->PrizeUrl)});
    }
    if (!draw->Desc.empty() && _LblPrizeDescription) {
        Show(_LblPrizeDescription, true);
        // Only the first description is used: for a list of "A" and "B" the label reads "A". The
        // empty check above is what makes front() valid.
        SetText(_LblPrizeDescription, draw->Desc.front());
    }
}

void ZentRegisterPopupHandler::SetBroadcasterPrivacyPolicyData() {
    if (const auto& policy = ApplicationProperty::BroadcasterPrivacyPolicyInfo)
        SetText(_BtnLblBroadcastPrivacyPolicy, policy->PolicyText.value_or(""));
}

// The unnamed flag has no effect here; an empty message clears the line, which is how
// TermsAccepted and ResetErrorMessage use it.
void ZentRegisterPopupHandler::ShowErrorMessage(const std::string& errorMsg, bool) { SetText(_LblErrorMsg, errorMsg); }

bool ZentRegisterPopupHandler::TermsAccepted() {
    ShowErrorMessage({});
    if (_ChkBoxTOS && !_ChkBoxTOS->IsOn()) {
        ShowErrorMessage(loginviews::Text("LOGIN_SIGNIN_TERMS"));
        return false;
    }
    return true;
}

void ZentRegisterPopupHandler::OnClickFacebookLogin() {
    // The gate comes before the busy dialog, so a refused click does not raise a dialog that no
    // answer would follow.
    if (!TermsAccepted()) return;
    StatusDialog::Show();
    FacebookLoginRequest::CreateRequest()->Login(this, this);
}

void ZentRegisterPopupHandler::OnClickShowSignin() {
    if (!TermsAccepted()) return;
    if (_SignInTerms) _SignInTerms->SetIsOn(true);
    loginviews::Load(ZENTGameState::Login().SignIn);
}

void ZentRegisterPopupHandler::OnClickSigninAsGuest() {
    if (!TermsAccepted()) return;
    StatusDialog::Show();
    GuestLoginRequest::CreateRequest()->Login(this, this);
}

void ZentRegisterPopupHandler::OnClickClose() { loginviews::Load(ZENTGameState::Login().Email_Migrate); }

void ZentRegisterPopupHandler::OnClickBroadcastTOSAndPrivacyPolicy() {
    std::string title = loginviews::Text("QWLD_PRIVACY_POLICY");
    std::string url;
    // The policy's own text and address take precedence. With a text but no address, the title is
    // the policy's and the page is the one in Constants.
    if (const auto& policy = ApplicationProperty::BroadcasterPrivacyPolicyInfo) {
        if (std::string text = policy->PolicyText.value_or(""); !text.empty()) title = text;
        url = policy->PolicyUrl.value_or("");
    }
    if (url.empty()) url = Constants::QWL_PRIVACY_POLICY;
    // An edition without a licensor page has nothing to show: a blank page would only have to be closed again.
    if (url.empty()) return;
    WebViewController::Init(Owner(), title, url, WebViewType::WebView, false, false);
}

void ZentRegisterPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                             std::shared_ptr<AutheticationResponse> response) {
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    auto* handler = manager.Get();
    if (!handler) {
        LogInfo("account", "/!\\ [ZentRegisterPopupHandler] Login response listener not refered.");
        return;
    }
    // Success without a response object is treated like a failure, since the bonus step below
    // works on the response; the manager receives the original status unchanged.
    if (status != LoginStatus::Success || !response) {
        handler->LoginResponse(status, aInfo, response);
        return;
    }
    // Facebook and guest sign-ins carry no typed address, so the stored one is emptied; otherwise
    // the e-mail form would offer an earlier address when it is next enabled.
    UserProperty::UserEmail(std::string());
    loginviews::OfferBonusOrHandOn(*Owner(), HVLoginSceneManager::NewAccountBonus::Plain, false, aInfo, response);
}

} // namespace hv
