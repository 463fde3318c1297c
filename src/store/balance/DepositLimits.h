#pragma once
// The deposit limits of a purchase answer ("depositLimits"), kept with the purchase session. An empty or missing
// text reads false or 0.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string_view>

namespace hv {

struct DepositLimits : Record {
    bool Allowed = false;
    double DpLimitMin = 0; // "limitMin"
    double DpLimitMax = 0; // "limitMax"
    double PerDay = 0;
    double PerWeek = 0;
    double PerMonth = 0;
    static std::shared_ptr<DepositLimits> Parse(const Json& node);
    static std::shared_ptr<DepositLimits> Parse(std::string_view text);
};

} // namespace hv
