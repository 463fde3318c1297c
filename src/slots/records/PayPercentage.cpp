/*
 * Takes a node that is already parsed, unlike the records read from text, so it checks for an
 * object with members itself.
 */
#include "slots/records/PayPercentage.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<PayPercentage> PayPercentage::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto row = std::make_shared<PayPercentage>();
    slotjson::CopyText(node, "rank", row->rank);
    slotjson::CopyText(node, "winPerc", row->winPerc);
    return row;
}

} // namespace hv
