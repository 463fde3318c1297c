/*
 * Registers the ticket payload by name during static initialisation; with no data present, the
 * value stays empty.
 */
#include "messages/payloads/events/SweepTicketData.h"

#include "messages/payloads/PayloadRegistry.h"

namespace hv {

[[maybe_unused]] static const bool kRegistered = RegisterPayload<SweepTicketData>("SweepTicketData");

SweepTicketData::SweepTicketData(const Json& data) {
    if (data.IsPresent()) TicValue = data["value"].Text();
}

} // namespace hv
