/*
 * Copies three optional texts out of a JSON object. An empty text is kept as present here, unlike
 * in the currency record, so it stays distinct from a missing member.
 */
#include "store/balance/DisplayInfoMap.h"
#include "store/balance/RecordReading.h"

namespace hv {

std::shared_ptr<DisplayInfoMap> DisplayInfoMap::Parse(const Json& node) {
    if (!records::HasMembers(node)) return nullptr;
    auto map = std::make_shared<DisplayInfoMap>();
    map->Arg0 = node["arg0"].OptionalText();
    map->Arg1 = node["arg1"].OptionalText();
    map->Arg2 = node["arg2"].OptionalText();
    return map;
}

std::shared_ptr<DisplayInfoMap> DisplayInfoMap::Parse(std::string_view text) {
    return records::ParseText<DisplayInfoMap>(text);
}

} // namespace hv
