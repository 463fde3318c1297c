/*
 * Reads a spin's reels straight from the parsed text, without ObjectOf, because it never returns
 * null.
 */
#include "slots/records/ReelSet.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<ReelSet> ReelSet::Parse(std::string_view text) {
    auto set = std::make_shared<ReelSet>();
    set->reelInfo = slotjson::ListOf<ReelInfo>(Json::Parse(text), "rlInfo", &ReelInfo::Parse);
    return set;
}

} // namespace hv
