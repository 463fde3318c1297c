#pragma once
// Which payment providers a purchase may use. The client knows two: the card gateway with its payment sheet, and the
// back end's own web payment page. A session with more than one on offer asks the app server which of them the
// player may use now (PaymentGatewayDetails) and lets the player choose; with one it goes straight on.
#include <optional>
#include <string>
#include <vector>

namespace hv {

enum class TransactionType;

class PaymentProvider {
public:
    static constexpr const char* NONE = "NONE";
    static constexpr const char* BRAINTREE = "BTREE";
    /// The web payment page of the app server, which returns to the app through the purchase links.
    static constexpr const char* WEB_PAY = "HVWEB";

    /// A fresh list each call.
    static std::vector<std::string> GetAvailableProvider();
    static std::string DefaultChipPurchasePaymentProvider() { return BRAINTREE; }
    static std::string DefaultAddFundPaymentProvider() { return NONE; }
    /// The provider a transaction of `type` may use: the given one when chips may be paid with it (letter case
    /// counts), else the card gateway when `defaultValue` is set and "NONE" when it is not.
    static std::string VerifyProvider(TransactionType type, const std::optional<std::string>& provider,
                                      bool defaultValue);
};

} // namespace hv
