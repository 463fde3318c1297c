#pragma once
// The inbox fetch: an authenticated POST to the authentication service with {"provider": the chip-purchase
// provider}, one retry; its answer is an InboxMessageData.
#include "net/AuthRequest.h"
#include <memory>
#include <string>

namespace hv {

class InboxRequest final : public HttpRefactoring::AuthRequest {
public:
    /// The provider of chip purchases, which the inbox's offers are priced for.
    static constexpr const char* kChipPurchaseProvider = "BTREE";

    static std::shared_ptr<InboxRequest> GetInboxMessage(const std::string& provider, HTTPResponseDelegate listener);
    int RetryAttemptsCount() const override { return 1; }
};

} // namespace hv
