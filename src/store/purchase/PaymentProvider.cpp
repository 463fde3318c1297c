#include "store/purchase/PaymentProvider.h"
#include "engine/Log.h"
#include "store/purchase/TransactionType.h"
#include <algorithm>

namespace hv {

std::vector<std::string> PaymentProvider::GetAvailableProvider() { return {BRAINTREE, WEB_PAY}; }

std::string PaymentProvider::VerifyProvider(TransactionType type, const std::optional<std::string>& provider,
                                            bool defaultValue) {
    const std::string given = provider.value_or(NONE);
    LogDebug("store", "VerifyProvider {} {} {}", ToString(type), given, defaultValue);
    if (type != TransactionType::BUY_CHIP && type != TransactionType::BREAK_THE_BANK) return NONE;
    const auto available = GetAvailableProvider();
    if (std::ranges::find(available, given) != available.end()) return given;
    return defaultValue ? BRAINTREE : NONE;
}

} // namespace hv
