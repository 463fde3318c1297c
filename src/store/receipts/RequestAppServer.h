#pragma once
// The purchase requests to the app server. Only the resend of a stored chip receipt is made in this client; the
// other purchase requests belong to the purchase session, which is not in it.
#include "net/AuthRequest.h"
#include "store/receipts/UserTransactionInfo.h"
#include <memory>

namespace hv {

class RequestAppServer {
public:
    /// The receipt's confirmation (PURCHASE_COMPLETE) with the body {"txn", "provider"}, for a chip or piggy-bank
    /// purchase; for any other type nothing is built or sent, and the result is nothing.
    static std::shared_ptr<HTTPRequest> UpdatePendingReceipt(const Json& purchaseRequest,
                                                             HTTPResponseDelegate responseCB,
                                                             UserTransactionInfo::SessionType pType);
};

} // namespace hv
