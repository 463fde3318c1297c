#pragma once
// One prize-share row of a tournament: the rank and its share of the pot, each kept only when sent.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct PayPercentage : Record {
    std::string rank;
    std::string winPerc;

    /// Nothing for an absent node or one without members.
    static std::shared_ptr<PayPercentage> Parse(const Json& node);
};

} // namespace hv
