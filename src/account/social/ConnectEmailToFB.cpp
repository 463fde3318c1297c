/*
 * Connects the account to Facebook from two starting points, a panel and a consent pop-up, which
 * share the same two steps. Either one gives its own listener to FacebookAuthPlugin::Login; the
 * sign-in record then goes through OnSignIn, which sends the token to the server, and the server's
 * answer goes through OnConnected. The panel can sign in directly or open the pop-up, which keeps
 * a reference back to the panel so that a successful connect there can hide the offer too. A
 * refused connect leaves the panel or pop-up as it is.
 */
#include "account/social/ConnectEmailToFB.h"
#include "account/login/ZentLoginRequest.h"
#include "app/config/SlotPopupConfig.h"
#include "app/core/BalanceUpdate.h"
#include "app/core/BroadcastManager.h"
#include "app/core/ServerAmount.h"
#include "app/core/UserProperty.h"
#include "app/nav/ZentSceneManager.h"
#include "base/Json.h"
#include "engine/Engine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "messages/AlertDialog.h"
#include "messages/MessagesNeighbours.h"
#include "messages/ServerCall.h"
#include "net/AlertDialogInfo.h"
#include <stdexcept>

namespace hv {

HV_COMPONENT(ConnectEmailToFB);
HV_COMPONENT(FaceBookConnectPopupHandler);

namespace {

// Puts the shared action listener into the alert before the dialog is created, replacing the
// alert's own actionCB; when no listener is registered, the alert keeps what it had. A null alert
// shows nothing, so callers can pass an answer's alertinfo unchecked.
void ShowRouted(const std::shared_ptr<AlertDialogInfo>& alert) {
    if (!alert) return;
    if (auto& router = MessagesNeighbours::Get().alertDialogActionListener)
        alert->actionCB = AlertResponseDelegate::Function(router);
    AlertDialog::Create(alert);
}

} // namespace

void FacebookConnect::OnSignIn(const std::shared_ptr<ThirdPartyAuthPluginResponse>& response, bool useFbProfile,
                               HTTPResponseDelegate listener) {
    if (!response) return;
    // Only 800 can show an error. A record from SendFailCallback with isCanceled set carries 201,
    // so it passes this branch and ends silently at the check for 200 below.
    if (response->StatusCode == ThirdPartyAuthPluginResponse::kFailed) {
        if (response->Error) AlertDialog::Create(AlertDialogInfo::GetSimpleAlertDialog(response->Error->Message));
        return;
    }
    if (response->StatusCode != ThirdPartyAuthPluginResponse::kSuccess) return;
    // A record may come without Authentication, so the token falls back to empty text instead of
    // reading through a null pointer.
    std::string token = response->Authentication ? response->Authentication->AccessToken : std::string();
    ZentLoginRequest::ConnectFB(token, ServerCall::Busy(std::move(listener)), useFbProfile)->SendReq();
}

// Writes `avatar` only when the answer has a profile; on the earlier returns it stays as the
// caller set it, which is why both callers start with an empty string.
bool FacebookConnect::OnConnected(const HTTPResponse& response, std::string& avatar) {
    if (response.responseStatus != ResponseStatus::Success) {
        ShowRouted(response.alertinfo);
        return false;
    }
    Json profile = Json::Parse(response.responseData);
    // A successful answer without members still counts as connected: its alert is shown if there
    // is one, and the balance stays as it was.
    if (!profile.HasMembers()) {
        ShowRouted(response.alertinfo);
        return true;
    }
    std::string message = profile["Message"].Text();
    if (!message.empty()) ShowRouted(AlertDialogInfo::GetSimpleAlertDialog(message));
    std::string balance = profile["chips"]["balance"].Text();
    // Text that ServerAmount::Chips does not accept leaves the stored balance alone and sends no
    // broadcast. The store comes before the broadcast, so a listener that reads mChipBalance while
    // handling it finds the new value.
    if (ServerAmount::Chips(balance, "account link answer")) {
        UserProperty::mChipBalance = balance;
        BroadcastManager::BroadcastMessage(BroadcastKeys::ChipBalance, Args{Value(BalanceUpdate::Of(balance))});
    }
    avatar = profile["avatar"].Text();
    return true;
}

void ConnectEmailToFB::Describe(Class<ConnectEmailToFB>& c) {
    c.Field("parentFBPanel", &ConnectEmailToFB::parentFBPanel);
    c.Field("showFbConnect", &ConnectEmailToFB::showFbConnect);
    c.Method("OnClickFBConnect", &ConnectEmailToFB::OnClickFBConnect);
}

void ConnectEmailToFB::ShowFBConnectPanel() {
    if (parentFBPanel) parentFBPanel->SetActive(true);
}

void ConnectEmailToFB::HideFBConnectPanel() {
    if (parentFBPanel) parentFBPanel->SetActive(false);
}

void ConnectEmailToFB::OnClickFBConnect() {
    // With showFbConnect off, the click signs in at once; with it on, the click only opens the
    // consent pop-up, and that pop-up's own button starts the sign-in.
    if (!showFbConnect) {
        FacebookAuthPlugin::Login(
            AuthPluginResult::Bind(this, &ConnectEmailToFB::ZentFacebookPluginAuthResponseListener));
        return;
    }
    auto manager = ZentSceneManager::LocalInstance();
    if (!manager || !manager->PopupCanvas()) return;
    Ref<Object> popup = SlotPopupConfig::Open(&SlotPopupConfig::_FaceBookCoonectPopup, manager->PopupCanvas());
    if (!popup) return;
    // The pop-up receives this panel as its opener and the consent text as item 0, which is just
    // how FaceBookConnectPopupHandler::SetAsset reads them.
    if (auto parser = popup->GetInChildren<AssetParser>(true))
        parser->SetAsset(Value(Ref<Component>(this)), Args{Value(AgreeMessage)});
}

void ConnectEmailToFB::ZentFacebookPluginAuthResponseListener(std::shared_ptr<ThirdPartyAuthPluginResponse> response) {
    // The direct way has no consent toggle, so it passes false for the use of the Facebook
    // profile.
    FacebookConnect::OnSignIn(response, false, HTTPResponseDelegate::Bind(this, &ConnectEmailToFB::ConnectFBListener));
}

void ConnectEmailToFB::ConnectFBListener(const HTTPResponse& response) {
    // OnConnected needs somewhere to put the avatar, but the direct way does not use it; only the
    // pop-up broadcasts one.
    std::string avatar;
    if (FacebookConnect::OnConnected(response, avatar)) HideFBConnectPanel();
}

void FaceBookConnectPopupHandler::Describe(Class<FaceBookConnectPopupHandler>& c) {
    c.Field("allowFbProfile", &FaceBookConnectPopupHandler::allowFbProfile);
    c.Field("FbConnectMsg", &FaceBookConnectPopupHandler::FbConnectMsg);
    c.Method("OnClickFbLogin", &FaceBookConnectPopupHandler::OnClickFbLogin);
    c.Method("OnClickClose", &FaceBookConnectPopupHandler::OnClickClose);
}

// Each part is optional: an opener that is not a component reference leaves `target` unchanged,
// and a first item that is not a string leaves the label's text alone.
void FaceBookConnectPopupHandler::SetAsset(Value opener, const Args& data) {
    if (auto ref = opener.Get<Ref<Component>>()) target = Ref<ConnectEmailToFB>::Cast(*ref);
    if (auto text = data.At<std::string>(0)) SetText(FbConnectMsg, *text);
}

void FaceBookConnectPopupHandler::OnClickFbLogin() {
    FacebookAuthPlugin::Login(
        AuthPluginResult::Bind(this, &FaceBookConnectPopupHandler::ZentFacebookPluginAuthResponseListener));
}

void FaceBookConnectPopupHandler::ZentFacebookPluginAuthResponseListener(
    std::shared_ptr<ThirdPartyAuthPluginResponse> response) {
    // The toggle is read when the sign-in result arrives, not at the click, so a change made in
    // between counts. A missing toggle means no consent.
    bool allow = allowFbProfile && allowFbProfile->IsOn();
    FacebookConnect::OnSignIn(response, allow,
                              HTTPResponseDelegate::Bind(this, &FaceBookConnectPopupHandler::ConnectFBListener));
}

void FaceBookConnectPopupHandler::ConnectFBListener(const HTTPResponse& response) {
    std::string avatar;
    if (!FacebookConnect::OnConnected(response, avatar)) return;
    if (!avatar.empty()) BroadcastManager::BroadcastMessage(BroadcastKeys::AvatarUrl, Args{Value(avatar)});
    // `target` is empty when no panel was handed over, so it is checked first. DeInit comes last
    // because the steps before it still use this pop-up's members.
    if (auto* panel = target.Get()) panel->HideFBConnectPanel();
    DeInit();
}

} // namespace hv
