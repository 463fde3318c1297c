#pragma once
// The app server's answer to a chip receipt's confirmation (PURCHASE_COMPLETE).
//
//  - A failed transfer (HTTP 400, 404, 408, 500 or 503) or a system failure (code 1001) keeps the receipt: an alert
//    with the answer's text (or "Unable to update receipt, try again to complete transaction") offers RETRY, which
//    calls `retry`. The receipt was not delivered: it stays.
//  - Another error alert (but a lost session's, which is not the receipt's answer) is the server's refusal, shown as
//    it came with `commands` as its handler when given, its first button going BACK when it has no command.
//  - A readable answer confirms the receipt: a wallet's chip balance above 0 becomes the session's balance (which
//    the balance displays hear) and its purchased part the chips added; a loyalty-coin balance is broadcast; the
//    answer's own alert (carrying the whole answer as its data) goes to `ownAlert`, or is shown without one.
//  - Anything else is unusable: it neither confirms nor refuses.
// The busy indicator is hidden in every case.
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include <functional>

namespace hv {

class UserTransactionInfo;

class PurchaseCompleteListener {
public:
    enum class Outcome { Confirmed, Refused, Undelivered, Unusable };
    static Outcome Handle(const HTTPResponse& response, UserTransactionInfo& session, std::function<void()> retry,
                          AlertResponseDelegate commands = {},
                          std::function<void(const std::shared_ptr<AlertDialogInfo>&)> ownAlert = {});
};

} // namespace hv
