/*
 * Parses the answer once and copies its members into a fresh record. The amounts stay text; only
 * the free-spin count becomes a number.
 */
#include "slots/records/SlotGameSpinResponse.h"

#include "slots/records/JsonReading.h"

namespace hv {

std::shared_ptr<SlotGameSpinResponse> SlotGameSpinResponse::Parse(std::string_view text) {
    Json node = slotjson::ObjectOf(text);
    if (!node.IsPresent()) return nullptr;
    auto spin = std::make_shared<SlotGameSpinResponse>();
    slotjson::CopyText(node, "spinId", spin->spinId);
    slotjson::CopyText(node, "nextState", spin->nextState);
    slotjson::CopyText(node, "totWinAmt", spin->totWinAmt);
    slotjson::CopyText(node, "totBetAmt", spin->totBetAmt);
    slotjson::CopyText(node, "chipBal", spin->chipBalance);
    // ReelSet::Parse takes text, so the nested node is written back to text first.
    if (node["reelSet"].IsPresent()) spin->reelSet = ReelSet::Parse(node["reelSet"].Dump());
    // Has to follow the "reelSet" step: a list found here replaces the whole ReelSet, so nothing
    // else read from "reelSet" survives.
    if (auto reels = slotjson::ListOf<ReelInfo>(node, "rlInfo", &ReelInfo::Parse)) {
        spin->reelSet = std::make_shared<ReelSet>();
        spin->reelSet->reelInfo = std::move(reels);
    }
    spin->paylines = slotjson::ListOf<PayLineInfo>(node, "paylines", &PayLineInfo::Parse);
    spin->freeSpins = static_cast<int>(node["freeSpins"].Int());
    slotjson::CopyText(node, "maxWinAmt", spin->maxWinAmt);
    return spin;
}

} // namespace hv
