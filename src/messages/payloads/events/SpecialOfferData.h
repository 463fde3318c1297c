#pragma once
// A special offer: its currency, the store packages it sells (those that read), and its discount. Built only by
// Parse; the offer's chip value is set by the pop-up that shows it.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct SpecialOfferData : Record {
    Json currency;                                   // {"code", "symbol"} as it came
    std::optional<std::vector<Json>> productPackage; // the packages with members, when any
    std::optional<std::string> offer;                // "offerPercentage"
    std::string offerChipValue;

    /// Nothing for an absent or empty node.
    static std::shared_ptr<SpecialOfferData> Parse(const Json& node);
};

} // namespace hv
