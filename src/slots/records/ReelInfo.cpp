/*
 * Reads one reel's strip and middle position from its JSON text. A missing or empty "symbols"
 * array leaves the strip absent, so readers must test it before indexing with middleIndex.
 */
#include "slots/records/ReelInfo.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<ReelInfo> ReelInfo::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto reel = std::make_shared<ReelInfo>();
    slotjson::CopyText(node, "id", reel->reelId);
    reel->rows = static_cast<int>(node["rows"].Int());
    reel->reelsymbolStrings = slotjson::TextsOf(node, "symbols");
    reel->middleIndex = static_cast<int>(node["miindex"].Int());
    reel->anti = node["anti"].Bool();
    return reel;
}

} // namespace hv
