#include "messages/inbox/InboxRequest.h"

namespace hv {

std::shared_ptr<InboxRequest> InboxRequest::GetInboxMessage(const std::string& provider,
                                                            HTTPResponseDelegate listener) {
    auto request = std::make_shared<InboxRequest>();
    request->mRequestMethodKey = URIList::GET_INBOX;
    request->Initialize(RequestType::POST, std::move(listener), {}, HttpRequestPriority::DEFAULT);
    request->AddData(Json::MakeObject().SetText("provider", provider));
    return request;
}

} // namespace hv
