#pragma once
// The purchase requests to the app server: one POST of a JSON body each, sent at once, its answer to the delegate.
#include "net/AuthRequest.h"
#include "store/receipts/UserTransactionInfo.h"
#include <memory>

namespace hv {

class RequestAppServer {
public:
    /// A purchase request of the session (init, select, complete, acknowledge, cancel) with its body.
    static std::shared_ptr<HTTPRequest> Send(URIList uri, const Json& body, HTTPResponseDelegate responseCB);
    /// The receipt's confirmation (PURCHASE_COMPLETE) with the body {"txn", "provider"}, for a chip or piggy-bank
    /// purchase; for any other type nothing is built or sent, and the result is nothing.
    static std::shared_ptr<HTTPRequest> UpdatePendingReceipt(const Json& purchaseRequest,
                                                             HTTPResponseDelegate responseCB,
                                                             UserTransactionInfo::SessionType pType);
};

} // namespace hv
