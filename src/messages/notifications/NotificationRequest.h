#pragma once
// One fetch of a short address whose answer is a notification message. The answer's text is kept (RawData) and
// parsed (notification); an answer that does not parse is held back, so the pump tries once more and then drops it.
#include "messages/notifications/NotificationMessage.h"
#include "net/HTTPRequest.h"
#include <memory>
#include <string>

namespace hv {

/// What the answer says of the short address itself. Nothing fills it: the answer is the notification message.
struct ShortURLResponse {};

class NotificationRequest final : public HTTPRequest {
public:
    static std::shared_ptr<NotificationRequest> LoadShortURL(const std::string& url);
    static std::shared_ptr<NotificationRequest> LoadShortURL(const std::string& url, HTTPResponseDelegate callback);

    std::string SERVER_URL() const override { return mShortUrl; }
    RequestProperty REQUEST_PROPERTY() const override { return RequestProperty::PAR; }
    bool ProcessResponse(const HttpTransfer& transfer, HTTPResponse& response) override;

    std::string mShortUrl;
    ShortURLResponse mShortUrlResponse; // stays empty
    std::shared_ptr<NotificationMessage> notification;
    std::shared_ptr<AlertDialogInfo> aInfo;
    std::string RawData;
};

} // namespace hv
