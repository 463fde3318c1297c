/*
 * Turns JSON into a Chips record, the text overload feeding the node overload; a missing balance
 * still gives a record, with its balance unset.
 */
#include "app/core/Chips.h"

namespace hv {

std::shared_ptr<Chips> Chips::Parse(std::string_view jsonData) {
    if (jsonData.empty()) return nullptr;
    return Parse(Json::Parse(jsonData));
}

std::shared_ptr<Chips> Chips::Parse(const Json& jsonData) {
    if (!jsonData.HasMembers()) return nullptr;
    auto chips = std::make_shared<Chips>();
    if (jsonData.Has("balance")) chips->balance = jsonData["balance"].Text();
    return chips;
}

} // namespace hv
