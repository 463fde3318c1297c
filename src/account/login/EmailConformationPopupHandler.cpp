/*
 * Shows an answer left in UserProperty and lets the server decide what the buttons do. OnEnabled
 * takes the stored alerts, Fill writes their texts and binds their actions, and a click arrives in
 * CheckEmailActions, which signs in, moves to the consent view or returns to registration. The
 * sign-in's answer comes back to LoginResponse, which handles the code and device-link cases here
 * and gives the rest to the scene's manager. The address taken in Fill is used by all these steps.
 */
#include "account/login/EmailConformationPopupHandler.h"
#include "account/login/LoginViews.h"
#include "account/login/ZentLoginRequest.h"
#include "account/records/MigrateUserInfo.h"
#include "account/records/SelfExcludeConfirmationPopupInfo.h"
#include "app/core/UserProperty.h"
#include "engine/Log.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv {

HV_COMPONENT(EmailConformationPopupHandler);

namespace {
constexpr const char* kContinue = "CONTINUE";
constexpr const char* kClose = "CLOSE";
} // namespace

void EmailConformationPopupHandler::Describe(Class<EmailConformationPopupHandler>& c) {
    c.Field("_WelcomeBackUserInfoPrefab", &EmailConformationPopupHandler::_WelcomeBackUserInfoPrefab);
    c.Field("ActionButtons", &EmailConformationPopupHandler::ActionButtons);
    c.Field("_Title", &EmailConformationPopupHandler::_Title);
    c.Field("_Description", &EmailConformationPopupHandler::_Description);
    c.Field("_Email", &EmailConformationPopupHandler::_Email);
    c.Method("OnClickClose", &EmailConformationPopupHandler::OnClickClose);
}

void EmailConformationPopupHandler::OnEnabled() {
    auto properties = UserProperty::CheckEmailProperties;
    if (!properties) return;
    // Items of another type are skipped. With several alerts, a later one overwrites the parts it
    // brings and leaves the others.
    for (const auto& item : *properties)
        if (auto alert = std::dynamic_pointer_cast<AlertDialogInfo>(item)) Fill(*alert);
    // Read once: a later showing without a new answer keeps this content.
    UserProperty::CheckEmailProperties.reset();
}

void EmailConformationPopupHandler::Fill(const AlertDialogInfo& alert) {
    if (!alert.message) return;
    const AlertMessage& message = *alert.message;
    // An empty part of the message does not blank its label. A message without an address also
    // keeps userEmail, which the sign-in reads through UserEmail.
    if (!message.Email.empty()) {
        userEmail = message.Email;
        SetText(_Email, userEmail);
    }
    if (!message.Title.empty()) SetText(_Title, message.Title);
    if (!message.Value.empty()) SetText(_Description, message.Value);
    // Stops at the shorter list: one action and two buttons rebind button 0, while button 1 keeps
    // its earlier listeners and caption.
    for (size_t i = 0; i < message.Actions.size() && i < ActionButtons.size(); ++i) {
        Ref<Button> button = ActionButtons[i];
        if (!button) continue;
        // The click comes after the alert may have been released, so the callback carries its own
        // copy of the action and no reference into the message.
        AlertDialogAction action = message.Actions[i];
        // Without this, a second showing would add a listener to the first one, and one click
        // would run both actions.
        button->onClick.Clear();
        button->onClick.Add(Callback<>::Function([self = Ref<EmailConformationPopupHandler>(this), action] {
            if (auto* view = self.Get()) view->CheckEmailActions(action);
        }));
        if (auto label = button->Owner()->GetInChildren<Label>(true)) label->SetText(action.Button);
    }
}

void EmailConformationPopupHandler::CheckEmailActions(const AlertDialogAction& action) {
    // This has to be tested before the plain CONTINUE below, which has the same command and would
    // otherwise sign in without the consent step.
    if (action.Command == kContinue && action.Content.IsObject()) {
        // The server wants the player's consent first: the consent step signs the address in afterwards.
        auto consent = std::make_shared<SelfExcludeConfirmationPopupInfo>();
        consent->content = action.Content;
        consent->loginProvider = ZentLoginRequest::kProvider;
        UserProperty::UserEmail(userEmail);
        loginviews::LoadWith(ZENTGameState::Login().SelfExcludeConfirmation, Value(consent));
        return;
    }
    if (action.Command == kContinue) {
        StatusDialog::Show();
        ZentLoginRequest::CreateRequest(true)->Login(this, this);
        return;
    }
    // A command that is neither CONTINUE nor CLOSE does nothing.
    if (action.Command == kClose) loginviews::Load(ZENTGameState::Login().ZENTSignup);
}

void EmailConformationPopupHandler::PopupTurnedOff() { loginviews::Load(ZENTGameState::Login().ZENTSignup); }

void EmailConformationPopupHandler::LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                                                  std::shared_ptr<AutheticationResponse> response) {
    if (const AlertMessage* failure = loginviews::CodedFailure(status, aInfo)) {
        const AlertMessage& message = *failure;
        if (message.Code == AlertMessageCode::OTP_SENT || message.Code == AlertMessageCode::FORCE_ACTIVATE) {
            loginviews::StoreCodeState(message, userEmail);
            // The view hides only if the card really opened, and it is hidden rather than
            // destroyed, as the card holds a reference to this component.
            if (loginviews::OpenWelcomeBackCard(_WelcomeBackUserInfoPrefab, Ref<Component>(this),
                                                MigrateUserInfo::Parse(message.Data)))
                Owner()->SetActive(false);
            return;
        }
        if (message.Code == AlertMessageCode::LINK_DEVICE) {
            loginviews::OpenLinkDevice(userEmail);
            return;
        }
    }
    // Success, failures without a code and codes not handled above all end here.
    loginviews::HandToManager(status, aInfo, response);
}

} // namespace hv
