#include "account/login/MigrationPopupHandler.h"

#include "account/login/GuestLoginRequest.h"
#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "app/config/SlotPopupConfig.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Engine.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "messages/AlertDialog.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(MigrationPopupHandler);

namespace {
constexpr const char* kNoCommand = "NONE";
} // namespace

void MigrationPopupHandler::Describe(Class<MigrationPopupHandler>& c) {
    c.Field("Title", &MigrationPopupHandler::Title);
    c.Field("Message", &MigrationPopupHandler::Message);
    c.Field("ButtonSet1", &MigrationPopupHandler::ButtonSet1);
    c.Field("ButtonSet2", &MigrationPopupHandler::ButtonSet2);
    c.Field("InputField", &MigrationPopupHandler::InputField);
    c.Field("ButtonGroup", &MigrationPopupHandler::ButtonGroup);
    c.Field("InputGroup", &MigrationPopupHandler::InputGroup);
    c.Method("OnclickButton", &MigrationPopupHandler::OnclickButton);
}

Ref<MigrationPopupHandler> MigrationPopupHandler::Open(const std::shared_ptr<AlertDialogInfo>& alert) {
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager) return nullptr;
    // The edition's pop-up table names the prompt; without it nothing opens.
    Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_MigrationPopup, manager->Owner());
    if (!popup) return nullptr;
    Ref<MigrationPopupHandler> handler = popup->GetInChildren<MigrationPopupHandler>(true);
    if (handler) handler->SetAsset(Value(std::string()), Args{Value(alert)});
    return handler;
}

void MigrationPopupHandler::Reset() { throw std::logic_error("the migration prompt cannot be reset"); }

void MigrationPopupHandler::SetAsset(Value, const Args& data) {
    for (size_t i = 0; i < data.Size(); ++i)
        if (auto alert = data[i].As<AlertDialogInfo>()) alertInfo = alert;
    if (!alertInfo || !alertInfo->message) return;
    AlertMessage& message = *alertInfo->message;
    if (!message.Title.empty()) SetText(Title, message.Title);
    if (!message.MessageList.empty()) {
        std::string text;
        for (const std::string& line : message.MessageList) {
            if (line.empty()) continue;
            if (!text.empty()) text += "\n\n";
            text += line;
        }
        SetText(Message, text);
    }
    bool input = message.Code == AlertMessageCode::USER_MIGRATE_INPUR;
    if (ButtonGroup && InputGroup) {
        ButtonGroup->SetActive(!input);
        InputGroup->SetActive(input);
    }
    if (input && InputField && !message.Email.empty()) {
        InputField->SetTextWithoutNotify(message.Email);
        InputField->SetInteractable(false);
    }
    if (message.Actions.empty()) return;
    const AlertDialogAction& first = message.Actions.front();
    alertInfo->command = first.Command == kNoCommand ? std::string() : first.Command;
    alertInfo->Values = first.Values;
    SetText(input ? ButtonSet2 : ButtonSet1, first.Button);
}

void MigrationPopupHandler::OnclickButton() {
    if (!alertInfo || !alertInfo->message) return;
    if (alertInfo->message->Code != AlertMessageCode::USER_MIGRATE_INPUR) {
        if (alertInfo->actionCB) alertInfo->actionCB(alertInfo);
        return;
    }
    std::string email = InputField ? InputField->Text() : std::string();
    if (!InputValidator::IsValidEmail(email)) {
        AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(loginviews::Text("COMMON_ERROR_INVALID_EMAIL")));
        return;
    }
    StatusDialog::Show();
    mAttaching = email;
    GuestLoginRequest::AttachEmail(
        email, HTTPResponseDelegate::Bind(this, &MigrationPopupHandler::AttachEmailResponseListener))
        ->SendReq();
}

void MigrationPopupHandler::AttachEmailResponseListener(const HTTPResponse& response) {
    const auto& alert = response.alertinfo;
    ResponseStatus status = response.responseStatus;
    if (status == ResponseStatus::Success || status == ResponseStatus::Fail) {
        if (alert) {
            // An alert without a message is shown as it is: only a message carries a code to route by.
            const std::string code = alert->message ? alert->message->Code : std::string();
            if (code == AlertMessageCode::USER_MIGRATE || code == AlertMessageCode::USER_MIGRATE_INPUR) {
                alert->actionCB = alertInfo->actionCB;
                Open(alert);
                DeInit();
                StatusDialog::Hide();
                return;
            }
            // The guest took the address and a code is on its way: as every other opener of the code view does,
            // the prompt leaves the view its state, the address and the message, and opens it in its place. Shown
            // as an alert instead, the news would leave the prompt up with nothing to type the code into.
            if (code == AlertMessageCode::OTP_SENT) {
                loginviews::StoreCodeState(*alert->message,
                                           alert->message->Email.empty() ? mAttaching : alert->message->Email);
                loginviews::Load(ZENTGameState::Login().AgeVerificationForm);
                DeInit();
                return;
            }
            AlertDialog::Create(alert);
        }
        StatusDialog::Hide();
        return;
    }
    if (status == ResponseStatus::ServerError) {
        if (alert) AlertDialog::Create(alert);
        StatusDialog::Hide();
        return;
    }
    // A lost session or a redirection is the network layer's to handle: the prompt stays for another try.
    if (status == ResponseStatus::SessionError || status == ResponseStatus::RedirectionError) {
        StatusDialog::Hide();
        return;
    }
    if (alertInfo->actionCB) alertInfo->actionCB(alertInfo);
}

} // namespace hv
