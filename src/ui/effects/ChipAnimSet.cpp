/*
 * Splits one step at its comma, reads the first part as an object reference and the second, if
 * given, as the delay.
 */
#include "ui/effects/ChipAnimSet.h"

namespace hv {

void FieldTraits<ChipAnimSet>::Parse(std::string_view t, ChipAnimSet& out, FieldContext& ctx) {
    auto parts = fields::Split(t, ',');
    if (parts.empty() || parts.size() > 2) ctx.Fail("a chip step is '#object[,delay]': '" + std::string(t) + "'");
    FieldTraits<Ref<Object>>::Parse(fields::Trim(parts[0]), out.animObject, ctx);
    // With one part, `out.delay` keeps the value it came in with.
    if (parts.size() == 2) out.delay = fields::ParseFloat(fields::Trim(parts[1]), ctx);
}

} // namespace hv
