/*
 * Builds a GET request for a short address and turns the answer into a parsed notification
 * message. ProcessResponse sorts the answer into failed, empty, usable or unparsable, and its
 * result says whether the response goes on to the callback or is held back.
 */
#include "messages/notifications/NotificationRequest.h"

#include "app/core/GorvikUtils.h"
#include "messages/StatusDialog.h"

namespace hv {

std::shared_ptr<NotificationRequest> NotificationRequest::LoadShortURL(const std::string& url) {
    auto request = std::make_shared<NotificationRequest>();
    request->mShortUrl = url;
    request->mRequestType = RequestType::GET;
    return request;
}

std::shared_ptr<NotificationRequest> NotificationRequest::LoadShortURL(const std::string& url,
                                                                       HTTPResponseDelegate callback) {
    auto request = LoadShortURL(url);
    request->mResponseCB = std::move(callback);
    request->mVersion.clear();
    return request;
}

bool NotificationRequest::ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) {
    if (!transfer.answer.Succeeded()) {
        response = HTTPResponse{};
        response.responseStatus = ResponseStatus::Fail;
        GorvikUtils::Log("[Shorten URL Response : Error] : ", ZENTLogType::Notification);
        return true;
    }
    // An empty body counts as handled: the response keeps its defaults and no notification is set,
    // so a receiver must allow for a null one.
    if (transfer.answer.body.empty()) {
        response = HTTPResponse{};
        return true;
    }
    response = ParseHTTPResponse(transfer);
    aInfo = response.alertinfo; // a server alert in place of the notification is shown to the player
    GorvikUtils::Log("[Shorten URL Response] : " + transfer.answer.body, ZENTLogType::Notification);
    notification = NotificationMessage::Parse(transfer.answer.body);
    RawData = transfer.answer.body;
    // Either result is enough: a body that carries only an alert parses to no notification and is
    // still accepted.
    if (notification || aInfo) return true;
    GorvikUtils::Log("Notification Parse : Fail", ZENTLogType::Notification);
    StatusDialog::Hide();
    return false;
}

} // namespace hv
