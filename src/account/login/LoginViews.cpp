/*
 * Shared steps of the sign-in views: loading a view, storing what the next view reads, and sorting
 * sign-in answers. A failure that carries a code goes back to the view that asked, while other
 * answers go to the scene's manager. Views pass state to each other through UserProperty, so the
 * helpers that both store and load do the storing first.
 */
#include "account/login/LoginViews.h"
#include "account/login/HVLoginSceneManager.h"
#include "account/login/MigrateUserInfoAssetParser.h"
#include "app/config/Constants.h"
#include "app/config/EditionSettings.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZentSceneManager.h"
#include "engine/Texts.h"
#include "engine/widgets/Label.h"
#include "media/web/WebViewController.h"
#include "messages/StatusDialog.h"
#include "net/AlertDialogInfo.h"

namespace hv::loginviews {

void Load(const ViewID& view, const std::string& switchData) {
    std::vector<ViewLoadProperty> properties;
    // An empty string adds no property, so the view loads without switch data and does not receive
    // an empty text.
    if (!switchData.empty()) properties.push_back(ViewLoadProperty::ViewSwitchData(Value(switchData)));
    ViewController::pInstance()->LoadView(&view, properties);
}

void LoadWith(const ViewID& view, Value switchData) {
    ViewController::pInstance()->LoadView(&view, {ViewLoadProperty::ViewSwitchData(std::move(switchData))});
}

void StoreEmail(const std::string& email) {
    if (!email.empty()) UserProperty::UserEmail(email);
}

void StoreCodeState(const AlertMessage& message, const std::string& email) {
    bool forced = message.Code == AlertMessageCode::FORCE_ACTIVATE;
    UserProperty::OtpViewStatus(forced ? OTPViewState::FORCE_ACTIVATE : OTPViewState::NORMAL);
    // A forced activation, or an alert without lines, leaves the lines stored earlier in place.
    if (!forced && !message.MessageList.empty())
        UserProperty::ActivateLaterPopupInfo = std::make_shared<std::vector<std::string>>(message.MessageList);
    StoreEmail(email);
    if (!message.Value.empty()) UserProperty::OTPMessage(message.Value);
}

bool OpenWelcomeBackCard(const std::string& templateName, Ref<Component> target,
                         const std::shared_ptr<MigrateUserInfo>& info) {
    auto manager = ZentSceneManager::LocalInstance();
    // The record has to be checked before the card opens, because MigrateUserInfoAssetParser::Open
    // dereferences it to store the level.
    if (!info || !manager || templateName.empty()) {
        Load(ZENTGameState::Login().AgeVerificationForm);
        return false;
    }
    MigrateUserInfoAssetParser::Open(templateName, manager->Owner(), target, info);
    StatusDialog::Hide();
    return true;
}

void ErrorArea::Show(const std::string& errorMsg, bool singleMsg, bool changeTitle,
                     const std::string& subMessage) const {
    auto show = [](const Ref<Object>& object, bool on) {
        if (object) object->SetActive(on);
    };
    auto showLabel = [](const Ref<Label>& label, bool on) {
        if (label) label->Owner()->SetActive(on);
    };
    auto setText = [](const Ref<Label>& label, const std::string& text) {
        if (label) label->SetText(text);
    };
    // The titles are set before the test for an empty message, so a reset with changeTitle false
    // also brings the normal title back.
    showLabel(errorTitle, changeTitle);
    showLabel(title, !changeTitle);
    if (errorMsg.empty()) {
        show(errorMessage, false);
        show(message, true);
        return;
    }
    show(errorMessage, true);
    show(message, false);
    // Both labels are written each time, so the unused one cannot keep an older error: "E" as a
    // single message sets single to "E" and twoPart to empty.
    setText(single, singleMsg ? errorMsg : std::string());
    setText(twoPart, singleMsg ? std::string() : errorMsg);
    showLabel(twoPartSubMessage, !singleMsg);
    // An empty sub-message keeps the text the label already has; a view without a fixed line must
    // clear the label itself.
    if (!singleMsg && !subMessage.empty()) setText(twoPartSubMessage, subMessage);
}

const AlertMessage* CodedFailure(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo) {
    if (status != LoginStatus::Failed || !aInfo || !aInfo->message || aInfo->message->Code.empty()) return nullptr;
    // The pointer leads into the alert's own message, so it is valid only while the alert lives
    // and its message is not replaced.
    return &*aInfo->message;
}

void HandToManager(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                   const std::shared_ptr<AutheticationResponse>& response) {
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    // When the local scene has no such manager, the answer is dropped here without a log line.
    if (auto* handler = manager.Get()) handler->LoginResponse(status, aInfo, response);
}

const AlertMessage* CodedFailureOrHandOn(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                                         const std::shared_ptr<AutheticationResponse>& response) {
    const AlertMessage* failure = CodedFailure(status, aInfo);
    // The hand-over happens inside this call, so a caller that gets null must simply return;
    // passing the answer on again would deliver it twice.
    if (!failure) HandToManager(status, aInfo, response);
    return failure;
}

void OpenTerms(const Ref<Object>& parent, bool portrait) {
    WebViewController::Init(parent, Text("TERMS_OF_SERVICE_TITLE"), Constants::TERMS_OF_SERVICES(),
                            WebViewType::WebView, false, portrait);
}

void OpenPrivacyPolicy(const Ref<Object>& parent, bool portrait) {
    WebViewController::Init(parent, Text("PRIVACY_POLICY_TITLE"), Constants::PRIVACY_POLICY(), WebViewType::WebView,
                            false, portrait);
}

void OfferBonusOrHandOn(Object& view, HVLoginSceneManager::NewAccountBonus kind, bool overPopups,
                        const std::shared_ptr<AlertDialogInfo>& aInfo,
                        const std::shared_ptr<AutheticationResponse>& response) {
    auto manager = Ref<HVLoginSceneManager>::Cast(ZentSceneManager::LocalInstance());
    auto* handler = manager.Get();
    if (!handler) return;
    // When the bonus pop-up opens, the answer stops here and the manager's LoginResponse is not
    // called from this function. The pop-up's parent is the pop-up canvas or the manager's own
    // object.
    if (handler->OfferStarterBonus(response, kind, overPopups ? handler->PopupCanvas() : handler->Owner())) {
        view.SetActive(false);
        return;
    }
    handler->LoginResponse(LoginStatus::Success, aInfo, response);
}

void OpenLinkDevice(const std::string& email) {
    // The same age form is also loaded after a code was sent, so the state must be stored before
    // the load to tell the two uses apart.
    UserProperty::OtpViewStatus(OTPViewState::LINK_DEVICE);
    StoreEmail(email);
    Load(ZENTGameState::Login().AgeVerificationForm);
}

void OpenEmailConfirmation(const std::shared_ptr<AlertDialogInfo>& alert, const std::string& switchData) {
    // The list holds this one alert, shared and not copied, and replaces the list stored before.
    UserProperty::CheckEmailProperties =
        std::make_shared<std::vector<std::shared_ptr<Record>>>(std::vector<std::shared_ptr<Record>>{alert});
    Load(ZENTGameState::Login().Email_Conformation, switchData);
}

std::string SupportMailbox() { return EditionSettings::Current().SupportMailbox; }

} // namespace hv::loginviews
