#pragma once
// The app server's list of the payment providers a player may use now, in the order it offers them.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct PaymentGatewayProperties {
    std::optional<std::string> Provider;    // a provider code
    std::optional<std::string> DisplayName; // what the player is shown for it

    /// Nothing for empty text or text that is no JSON.
    static std::shared_ptr<PaymentGatewayProperties> Parse(std::string_view jsonData);
};

using PaymentGatewayList = std::vector<std::shared_ptr<PaymentGatewayProperties>>;

struct PaymentGatewayDetails {
    /// Nothing when the answer lists no provider (missing, not a list, or empty).
    std::optional<PaymentGatewayList> ProviderList;

    static std::optional<PaymentGatewayDetails> Parse(std::string_view jsonData);
};

} // namespace hv
