/*
 * Fills a speed profile from its template text, reporting a wrong part count or speed name through
 * the field context.
 */
#include "slots/machine/SpinSpeedInfo.h"

namespace hv {

void FieldTraits<SpinSpeedInfo>::Parse(std::string_view text, SpinSpeedInfo& out, FieldContext& ctx) {
    std::vector<std::string_view> parts;
    // Empty parts are dropped, so extra spaces between two numbers do not change the count.
    for (auto part : fields::Split(fields::Trim(text), ' '))
        if (!fields::Trim(part).empty()) parts.push_back(fields::Trim(part));
    // The reads of parts[0] to parts[4] below depend on exactly five parts.
    if (parts.size() != 5)
        ctx.Fail("a speed profile is \"Speed regular medium low anticipation\": '" + std::string(text) + "'");
    auto speed = hv::Parse<SpinSpeed>(parts[0]);
    if (!speed) ctx.Fail("unknown spin speed '" + std::string(parts[0]) + "'");
    out.speed = *speed;
    out.spinSpeedFactorRegular = fields::ParseFloat(parts[1], ctx);
    out.spinSpeedFactorMedium = fields::ParseFloat(parts[2], ctx);
    out.spinSpeedFactorLow = fields::ParseFloat(parts[3], ctx);
    out.spinSpeedAnticipation = fields::ParseFloat(parts[4], ctx);
}

} // namespace hv
