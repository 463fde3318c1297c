/*
 * Reads one payline: its number, its two amounts, its cells through PayLine::Parse and the
 * highlight string.
 */
#include "slots/records/PayLineInfo.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<PayLineInfo> PayLineInfo::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto line = std::make_shared<PayLineInfo>();
    line->plId = static_cast<int>(node["plId"].Int());
    // The trip through float shows in the digits: 0.1 becomes about 0.1000000015, so exact
    // comparison with a decimal fails.
    line->betAmt = static_cast<double>(node["betAmt"].Float());
    line->totAmt = static_cast<double>(node["totAmt"].Float());
    line->payLineList = slotjson::ListOf<PayLine>(node, "payline", &PayLine::Parse);
    if (node["highlight"].IsPresent()) line->hl = node["highlight"].Text();
    return line;
}

} // namespace hv
