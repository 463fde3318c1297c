/*
 * Carries the balance as text, without turning it into a number; it stays unset when the key is
 * absent.
 */
#include "messages/payloads/SlotTournamentEndData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<SlotTournamentEndData>("SlotTournamentEndData");

SlotTournamentEndData::SlotTournamentEndData(const Json& data) { balance = TextIfPresent(data, "balance"); }

} // namespace hv
