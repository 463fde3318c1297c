/*
 * Runs one inbox fetch from request to pop-up. Send stores the caller's callback and issues the
 * request, GetInboxMessageListener sorts the answer by status, and OpenPopup builds the pop-up and
 * hands it the parsed data. The callback runs only when OpenPopup returns true, so an empty inbox
 * or a failed fetch leaves the caller's state alone.
 */
#include "messages/inbox/InboxLoader.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "app/nav/ViewController.h"
#include "engine/Object.h"
#include "messages/AlertDialog.h"
#include "messages/ServerCall.h"
#include "messages/inbox/InboxMessageData.h"
#include "messages/inbox/InboxPopupHandler.h"
#include "messages/inbox/InboxRequest.h"
#include "net/AlertDialogInfo.h"

namespace hv {

void InboxLoader::GetInbox() {
    auto loader = std::make_shared<InboxLoader>();
    loader->Send([] { BroadcastManager::BroadcastMessage(BroadcastKeys::Inbox, Args{Value(false)}); });
}

void InboxLoader::Send(std::function<void()> opened) {
    mOpened = std::move(opened);
    // shared_from_this needs a shared_ptr owner already in place, so a loader is made with
    // make_shared before Send is called.
    auto self = shared_from_this();
    auto listener = ServerCall::Busy(
        HTTPResponseDelegate::Function([self](const HTTPResponse& r) { self->GetInboxMessageListener(r); }));
    InboxRequest::GetInboxMessage(InboxRequest::kChipPurchaseProvider, listener)->SendReq();
}

bool InboxLoader::OpenPopup(const std::shared_ptr<InboxMessageData>& data) {
    if (!data || !data->HasEntries()) {
        GorvikUtils::Log("Inbox message count is null or zero", ZENTLogType::Critical);
        return false;
    }
    Ref<Object> canvas;
    // The canvas stays null when no view controller is active or it has no scene manager, and Open
    // is then called with that null.
    if (ViewController::IsActive())
        if (auto scene = ViewController::pInstance()->ZentSceneManager()) canvas = scene->PopupCanvas();
    auto popup = SlotPopupConfig::Open(&SlotPopupConfig::_InboxPopup, canvas);
    if (!popup) return false;
    if (auto handler = popup->Get<InboxPopupHandler>()) handler->SetAsset(Value(), Args{Value(data)});
    return true;
}

void InboxLoader::GetInboxMessageListener(const HTTPResponse& response) {
    switch (response.responseStatus) {
    case ResponseStatus::Success:
        if (OpenPopup(InboxMessageData::Parse(response.responseData)) && mOpened) mOpened();
        break;
    case ResponseStatus::Fail:
    case ResponseStatus::ServerError:
        if (response.alertinfo) {
            // The title is replaced before the alert is created, because the alert is built from
            // this same record.
            if (response.alertinfo->message) response.alertinfo->message->Title = kAlertTitle;
            AlertDialog::CreateServerAlert(response.alertinfo);
        }
        break;
    default:
        break;
    }
}

} // namespace hv
