#pragma once
// A sweepstakes ticket: its value ("value").
#include "base/Json.h"
#include "base/Value.h"
#include <string>

namespace hv {

struct SweepTicketData : Record {
    std::string TicValue;
    explicit SweepTicketData(const Json& data);
};

} // namespace hv
