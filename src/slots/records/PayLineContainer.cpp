/*
 * Reads one payline group, handing each line's own text to PayLineInfo::Parse. An absent or empty
 * "pl" leaves payLineInfo absent, and an unparsable line keeps its place as null.
 */
#include "slots/records/PayLineContainer.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<PayLineContainer> PayLineContainer::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto group = std::make_shared<PayLineContainer>();
    slotjson::CopyText(node, "plgrpid", group->plgrpid);
    slotjson::CopyText(node, "paystg", group->paystg);
    group->payLineInfo = slotjson::ListOf<PayLineInfo>(node, "pl", &PayLineInfo::Parse);
    return group;
}

} // namespace hv
