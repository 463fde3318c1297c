/*
 * Turns one cell's JSON text into a record. Coordinates are stored as sent, so code indexing from
 * 0 must subtract 1.
 */
#include "slots/records/PayLine.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<PayLine> PayLine::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto cell = std::make_shared<PayLine>();
    cell->row = static_cast<int>(node["row"].Int());
    cell->reel = static_cast<int>(node["col"].Int());
    return cell;
}

} // namespace hv
