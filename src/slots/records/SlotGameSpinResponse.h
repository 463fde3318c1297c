#pragma once
// The slot service's answer to a spin: where each reel stops, the winning paylines, the win and the balance after
// the spin. The server decides all of it; the client only shows it.
#include "base/Value.h"
#include "slots/records/PayLineInfo.h"
#include "slots/records/ReelSet.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct SlotGameSpinResponse : Record {
    std::string spinId;
    std::string nextState;
    std::shared_ptr<ReelSet> reelSet;
    std::optional<std::vector<std::shared_ptr<PayLineInfo>>> paylines; // absent when nothing was won
    std::string totWinAmt;
    std::string totBetAmt;
    std::string chipBalance;
    int freeSpins = 0;
    std::string maxWinAmt;

    /// Nothing for a body that is not an object with members. Reels come from "reelSet", or from a non-empty
    /// top-level "rlInfo", which wins.
    static std::shared_ptr<SlotGameSpinResponse> Parse(std::string_view text);
    /// The reel results, or nothing.
    const std::vector<std::shared_ptr<ReelInfo>>* Reels() const {
        if (!reelSet) return nullptr;
        const auto& reels = reelSet->reelInfo;
        return reels.has_value() ? &reels.value() : nullptr;
    }
    bool HasPaylines() const { return paylines && !paylines->empty(); }
};

} // namespace hv
