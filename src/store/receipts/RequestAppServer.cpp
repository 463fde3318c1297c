#include "store/receipts/RequestAppServer.h"
#include "engine/Log.h"

namespace hv {

std::shared_ptr<HTTPRequest> RequestAppServer::Send(URIList uri, const Json& body, HTTPResponseDelegate responseCB) {
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, uri, std::move(responseCB),
                                                               HttpRequestPriority::DEFAULT);
    request->AddData(body);
    request->SendReq();
    return request;
}

std::shared_ptr<HTTPRequest> RequestAppServer::UpdatePendingReceipt(const Json& purchaseRequest,
                                                                    HTTPResponseDelegate responseCB,
                                                                    UserTransactionInfo::SessionType pType) {
    using enum UserTransactionInfo::SessionType;
    if (pType != BUY_CHIP && pType != BREAK_THE_BANK) {
        LogWarning("store", "Transanction type not avaialble");
        return nullptr;
    }
    return Send(URIList::PURCHASE_COMPLETE, purchaseRequest, std::move(responseCB));
}

} // namespace hv
