#pragma once
// What the views of the sign-in scene share: moving to another view of the scene, and storing what the code and
// password views read when a sign-in answer sends the player there.
#include "account/login/HVLoginSceneManager.h"
#include "app/nav/ZENTGameState.h"
#include "base/Value.h"
#include "engine/Handle.h"
#include "engine/Texts.h"
#include <string>

namespace hv {

class AlertMessage;
class Component;
class Label;
class MigrateUserInfo;
class Object;

namespace loginviews {

/// The edition's support mailbox (a setting of the edition), for the help buttons of the sign-in views and the
/// settings.
std::string SupportMailbox();

/// Loads a view of the sign-in scene, with switch data when given.
void Load(const ViewID& view, const std::string& switchData = {});
/// Loads a view of the sign-in scene with a record as its switch data.
void LoadWith(const ViewID& view, Value switchData);
/// The address a code or password view works with; an empty one keeps the stored address.
void StoreEmail(const std::string& email);
/// A code was sent ("1032") or activation is forced ("1035"): the code view's state, the address, the message and
/// (for "1032") the lines the activate-later pop-up shows.
void StoreCodeState(const AlertMessage& message, const std::string& email);
/// A code was sent to a player who is bringing an earlier account over: that account's card (`templateName`) opens
/// over the sign-in scene, its button answering `target`, and the busy dialog closes. Without a record, a scene or
/// a template the age form loads instead. Returns whether the card opened.
bool OpenWelcomeBackCard(const std::string& templateName, Ref<Component> target,
                         const std::shared_ptr<MigrateUserInfo>& info);
/// The title and message area of the e-mail forms: the title or the error title, and the normal message or the
/// error message in one part or two (the second with its fixed line). Parts that are not set are skipped.
struct ErrorArea {
    Ref<Label> title, errorTitle;
    Ref<Object> message, errorMessage;
    Ref<Label> single, twoPart, twoPartSubMessage;
    /// An empty `errorMsg` shows the normal message; `subMessage` fills the fixed line of a two-part error.
    void Show(const std::string& errorMsg, bool singleMsg, bool changeTitle, const std::string& subMessage = {}) const;
};

/// The alert of a failed answer that carries a code, which a view answers itself; null for any other answer.
const AlertMessage* CodedFailure(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo);
/// Hands an answer that a view does not handle itself to the sign-in scene's manager, when one is up.
void HandToManager(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                   const std::shared_ptr<AutheticationResponse>& response);
/// The coded failure, for the view to answer; any other answer goes on to the manager, and this is null.
const AlertMessage* CodedFailureOrHandOn(LoginStatus status, const std::shared_ptr<AlertDialogInfo>& aInfo,
                                         const std::shared_ptr<AutheticationResponse>& response);

/// A successful answer: a new account's welcome pop-up opens when one is due (over the scene, or over its pop-ups)
/// and `view` hides; otherwise the answer goes on to the scene's manager.
void OfferBonusOrHandOn(Object& view, HVLoginSceneManager::NewAccountBonus kind, bool overPopups,
                        const std::shared_ptr<AlertDialogInfo>& aInfo,
                        const std::shared_ptr<AutheticationResponse>& response);
/// "1034", a sign-in on a new device: the code view links it, for this address.
void OpenLinkDevice(const std::string& email);
/// The terms of service, or the privacy policy, in the web view over `parent`; `portrait` for a portrait view.
void OpenTerms(const Ref<Object>& parent, bool portrait);
void OpenPrivacyPolicy(const Ref<Object>& parent, bool portrait);
/// "1046", an address without an account: the confirmation view opens with this alert (and the switch data that
/// keeps a guest's conversion going, when given).
void OpenEmailConfirmation(const std::shared_ptr<AlertDialogInfo>& alert, const std::string& switchData = {});

/// The account screens' texts come from the client's one table.
using ::hv::Text;

} // namespace loginviews
} // namespace hv
