#pragma once
// The app server's answer to a chip receipt's confirmation (PURCHASE_COMPLETE).
//
//  - A failed transfer (HTTP 400, 404, 408, 500 or 503) or a system failure (code 1001) keeps the receipt: an alert
//    with the answer's text (or "Unable to update receipt, try again to complete transaction") offers RETRY, which
//    calls `retry`.
//  - Another error alert is shown as it came, its first button going BACK when it has no command.
//  - A readable answer confirms the receipt: a wallet's chip balance above 0 becomes the session's balance (which
//    the balance displays hear) and its purchased part the chips added; a loyalty-coin balance is broadcast; the
//    answer's own alert is shown.
//  - Anything else confirms nothing.
// The busy indicator is hidden in every case.
#include "net/HTTPResponse.h"
#include <functional>

namespace hv {

class UserTransactionInfo;

class PurchaseCompleteListener {
public:
    /// True when the answer confirmed the receipt.
    static bool Handle(const HTTPResponse& response, UserTransactionInfo& session, std::function<void()> retry);
};

} // namespace hv
