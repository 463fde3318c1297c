/*
 * Turns a node of limits into a flag and five numbers, treating an empty text like a missing
 * member.
 */
#include "store/balance/DepositLimits.h"
#include "store/balance/RecordReading.h"
#include <utility>

namespace hv {

std::shared_ptr<DepositLimits> DepositLimits::Parse(const Json& node) {
    if (!records::HasMembers(node)) return nullptr;
    auto limits = std::make_shared<DepositLimits>();
    limits->Allowed = records::NonEmptyText(node["allowed"]) && node["allowed"].Bool();
    // Ties each member name to the field it fills, so one loop applies the same rule to the five
    // amounts.
    const std::pair<const char*, double DepositLimits::*> amounts[] = {
        {"limitMin", &DepositLimits::DpLimitMin}, {"limitMax", &DepositLimits::DpLimitMax},
        {"perDay", &DepositLimits::PerDay},       {"perWeek", &DepositLimits::PerWeek},
        {"perMonth", &DepositLimits::PerMonth},
    };
    // The text is tested before it is read as a number, so an empty "perDay" gives 0.
    for (const auto& [member, field] : amounts)
        (*limits).*field = records::NonEmptyText(node[member]) ? node[member].Number() : 0;
    return limits;
}

std::shared_ptr<DepositLimits> DepositLimits::Parse(std::string_view text) {
    return records::ParseText<DepositLimits>(text);
}

} // namespace hv
