/*
 * Registers the wallet payload during static initialisation and stamps it with the engine clock,
 * or 0 when no engine exists.
 */
#include "messages/payloads/events/WalletNotificationData.h"

#include "engine/Engine.h"
#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<WalletNotificationData>("WalletNotificationData");

WalletNotificationData::WalletNotificationData(const Json& data) {
    ReceivedTime = Engine::Exists() ? Engine::Get().GetClock().RealSinceStart() : 0.0;
    balance = TextIfPresent(data, "balance");
    // A type without a balance is dropped.
    if (balance) WType = TextIfPresent(data, "type");
}

} // namespace hv
