/*
 * Builds the inbox's request object and returns it unsent, so the caller decides when it goes out.
 */
#include "messages/inbox/InboxRequest.h"

namespace hv {

std::shared_ptr<InboxRequest> InboxRequest::GetInboxMessage(const std::string& provider,
                                                            HTTPResponseDelegate listener) {
    return Make<InboxRequest>(RequestType::POST, URIList::GET_INBOX, std::move(listener),
                              Json::MakeObject().SetText("provider", provider));
}

} // namespace hv
