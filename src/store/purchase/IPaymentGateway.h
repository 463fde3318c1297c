#pragma once
// What the provider choice tells the purchase engine: the provider the player chose, that the choice was closed, or
// that there was nothing to choose from.
#include <string>

namespace hv {

class IPaymentGateway {
public:
    virtual ~IPaymentGateway() = default;
    virtual void OnClickPaymentButton(const std::string& provider) = 0;
    virtual void OnClickClose() = 0;
    virtual void OnError(const std::string& reason) = 0;
};

} // namespace hv
