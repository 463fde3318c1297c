/*
 * Registers the payload during static initialisation; the base reads the balances, the body the
 * message.
 */
#include "messages/payloads/events/WalletNotificationDataWithChipsAndCoins.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered =
    RegisterPayload<WalletNotificationDataWithChipsAndCoins>("WalletNotificationDataWithChipsAndCoins");

WalletNotificationDataWithChipsAndCoins::WalletNotificationDataWithChipsAndCoins(const Json& data)
    : RewardInfoData(data) {
    const Json lines = data["msg"];
    // The typed zero asks for an array index; a plain 0 is also a null pointer constant.
    if (lines.IsArray() && lines.Count() > 0) Message = lines[size_t{0}].Text();
}

} // namespace hv
