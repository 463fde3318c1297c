/*
 * Repeats a sign-in after the player has ticked two agreements. SetAsset records the provider and
 * the address, OnClickConfirm checks the toggles and sends a request of that provider, and
 * LoginResponse receives the answer. The view passes itself to the request both as the source of
 * credentials and as the handler of the answer. Answers it has no step for go on to the scene's
 * manager.
 */
#include "account/login/SelfExcludeConfirmationHandler.h"
#include "account/login/GuestLoginRequest.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/LoginViews.h"
#include "account/login/SocialLoginRequest.h"
#include "account/login/ZentLoginRequest.h"
#include "account/records/MigrateUserInfo.h"
#include "account/records/SelfExcludeConfirmationPopupInfo.h"
#include "app/core/GamblingInfo.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "messages/MessagesNeighbours.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(SelfExcludeConfirmationHandler);

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// An index past the end or an empty line leaves the label's present text, so a short list of
// agreements is no error.
void SetIfAny(const Ref<Label>& label, const std::vector<std::string>& lines, size_t i) {
    if (label && i < lines.size() && !lines[i].empty()) label->SetText(lines[i]);
}

} // namespace

void SelfExcludeConfirmationHandler::Describe(Class<SelfExcludeConfirmationHandler>& c) {
    c.Field("toggle1", &SelfExcludeConfirmationHandler::toggle1);
    c.Field("toggle2", &SelfExcludeConfirmationHandler::toggle2);
    c.Field("_WelcomeBackUserInfoPrefab", &SelfExcludeConfirmationHandler::_WelcomeBackUserInfoPrefab);
    c.Field("_MessageGO", &SelfExcludeConfirmationHandler::_MessageGO);
    c.Field("_LblMessage", &SelfExcludeConfirmationHandler::_LblMessage);
    c.Field("_ErrorMessageGO", &SelfExcludeConfirmationHandler::_ErrorMessageGO);
    c.Field("_LblErrorMessage", &SelfExcludeConfirmationHandler::_LblErrorMessage);
    c.Field("_CheckBoxMessage1", &SelfExcludeConfirmationHandler::_CheckBoxMessage1);
    c.Field("_CheckBoxMessage2", &SelfExcludeConfirmationHandler::_CheckBoxMessage2);
    c.Field("_HelplineButton", &SelfExcludeConfirmationHandler::_HelplineButton);
    c.Method("OnClickConfirm", &SelfExcludeConfirmationHandler::OnClickConfirm);
    c.Method("OnClickGamblingHelpline", &SelfExcludeConfirmationHandler::OnClickGamblingHelpline);
    c.Method("OnclickClose", &SelfExcludeConfirmationHandler::OnclickClose);
}

// Each time the view is enabled it starts with no error and both boxes unticked, so consent given
// earlier is not carried over. The toggles are set without notifying their listeners, as this is
// not a player's click.
void SelfExcludeConfirmationHandler::OnEnabled() {
    ShowErrorMessage({}, false);
    if (toggle1) toggle1->SetIsOnWithoutNotify(false);
    if (toggle2) toggle2->SetIsOnWithoutNotify(false);
    auto helpline = UserProperty::GamblingHelplineInfo;
    Show(_HelplineButton, helpline && !helpline->Url.empty());
}

// Fields that come empty do not erase what an earlier call stored: the provider and the address
// change only when there is a new value.
void SelfExcludeConfirmationHandler::SetAsset(Value, const Args& data) {
    auto info = data.Size() > 0 ? data[0].As<SelfExcludeConfirmationPopupInfo>() : nullptr;
    if (!info) return;
    if (!info->loginProvider.empty()) loginProvider = info->loginProvider;
    std::vector<std::string> agreements = info->Agreements();
    SetIfAny(_CheckBoxMessage1, agreements, 0);
    SetIfAny(_CheckBoxMessage2, agreements, 1);
    // The address comes from the shared user property, not from the data. OnClickConfirm empties
    // that property, so a second SetAsset after a confirmation finds nothing there and userEmail
    // keeps the address.
    std::string stored = UserProperty::UserEmail().value_or("");
    if (!stored.empty()) userEmail = stored;
}

// Exactly one of the two parts is shown. An empty message only switches the parts and leaves the
// texts alone, which is how OnEnabled and OnClickConfirm take an error away.
void SelfExcludeConfirmationHandler::ShowErrorMessage(const std::string& message, bool error) {
    Show(_MessageGO, !error);
    Show(_ErrorMessageGO, error);
    if (!message.empty()) SetText(error ? _LblErrorMessage : _LblMessage, message);
}

// The agreements are checked in order and the first unticked one stops the step: with both
// unticked the player sees the e-mail error, and the self-exclusion error only after ticking the
// first box.
void SelfExcludeConfirmationHandler::OnClickConfirm() {
    if (toggle1 && !toggle1->IsOn()) {
        ShowErrorMessage(loginviews::Text("CONSENT_ERROR_EMAILS"), true);
        return;
    }
    if (toggle2 && !toggle2->IsOn()) {
        ShowErrorMessage(loginviews::Text("CONSENT_ERROR_SELF_EXCLUSION"), true);
        return;
    }
    ShowErrorMessage({}, false);
    std::shared_ptr<LoginRequest> request;
    if (loginProvider == ZentLoginRequest::kProvider) {
        // LoginResponse reads this flag later to choose between the Activated and the Plain
        // starter bonus.
        IsActivateUser = true;
        request = ZentLoginRequest::CreateRequest(true);
    } else if (loginProvider == FacebookLoginRequest::kProvider) {
        request = FacebookLoginRequest::CreateRequest();
    } else if (loginProvider == GuestLoginRequest::kProvider) {
        IsActivateUser = false;
        request = GuestLoginRequest::CreateRequest();
    } else if (loginProvider == AppleLoginRequest::kProvider) {
        request = AppleLoginRequest::CreateRequest();
    }
    // An unknown or empty provider ends here, before the stored address is cleared and before the
    // status dialog is shown; otherwise the dialog would wait for an answer to a request that was
    // never sent.
    if (!request) return;
    // The step keeps its own copy of the address for the repeated sign-in.
    UserProperty::UserEmail(std::string());
    StatusDialog::Show();
    request->Login(this, this);
}

void SelfExcludeConfirmationHandler::OnClickGamblingHelpline() {
    auto helpline = UserProperty::GamblingHelplineInfo;
    if (!helpline || helpline->Url.empty()) return;
    if (auto& open = MessagesNeighbours::Get().openUrl) open(helpline->Url);
}

void SelfExcludeConfirmationHandler::OnclickClose() { loginviews::Load(ZENTGameState::Login().WelcomScreen); }

// A success first tries the starter bonus and then the manager. A failure is routed by its message
// code, and whatever has no message or no known code goes to the manager unchanged.
void SelfExcludeConfirmationHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                                   std::shared_ptr<AutheticationResponse> response) {
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    if (status == LoginStatus::Success && response) {
        using Bonus = HVLoginSceneManager::NewAccountBonus;
        // If the scene's manager is absent or of another type, or if it offers no bonus, the
        // success falls through to HandToManager. When the offer is made, this view hides.
        if (auto* handler = manager.Get();
            handler && handler->OfferStarterBonus(response, IsActivateUser ? Bonus::Activated : Bonus::Plain,
                                                  handler->PopupCanvas())) {
            Owner()->SetActive(false);
            return;
        }
        return loginviews::HandToManager(status, aInfo, response);
    }
    if (status != LoginStatus::Failed || !aInfo || !aInfo->message)
        return loginviews::HandToManager(status, aInfo, response);
    const AlertMessage& message = *aInfo->message;
    if (message.Code == AlertMessageCode::AUTH_FAIL) {
        // The player stays on this view to try again, so the status dialog that OnClickConfirm
        // showed has to be hidden here.
        ShowErrorMessage(message.Value, true);
        StatusDialog::Hide();
    } else if (message.Code == AlertMessageCode::OTP_SENT || message.Code == AlertMessageCode::FORCE_ACTIVATE) {
        // The state for the code view is stored before the welcome card opens, using the view's
        // own address because the shared one was cleared on confirmation. The view hides only if
        // the card really opened.
        loginviews::StoreCodeState(message, userEmail);
        if (loginviews::OpenWelcomeBackCard(_WelcomeBackUserInfoPrefab, Ref<Component>(this),
                                            MigrateUserInfo::Parse(message.Data)))
            Owner()->SetActive(false);
    } else if (message.Code == AlertMessageCode::LINK_DEVICE) {
        loginviews::OpenLinkDevice(userEmail);
    } else {
        loginviews::HandToManager(status, aInfo, response);
    }
}

} // namespace hv
