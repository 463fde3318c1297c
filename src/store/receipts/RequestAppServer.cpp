#include "store/receipts/RequestAppServer.h"
#include "engine/Log.h"

namespace hv {

std::shared_ptr<HTTPRequest> RequestAppServer::UpdatePendingReceipt(const Json& purchaseRequest,
                                                                    HTTPResponseDelegate responseCB,
                                                                    UserTransactionInfo::SessionType pType) {
    using enum UserTransactionInfo::SessionType;
    if (pType != BUY_CHIP && pType != BREAK_THE_BANK) {
        LogWarning("store", "Transanction type not avaialble");
        return nullptr;
    }
    auto request = HttpRefactoring::AuthRequest::CreateRequest(RequestType::POST, URIList::PURCHASE_COMPLETE,
                                                               std::move(responseCB), HttpRequestPriority::DEFAULT);
    request->AddData(purchaseRequest);
    request->SendReq();
    return request;
}

} // namespace hv
