#pragma once
// One reel: its strip of symbol ids (strip position n is the n-th id, from 0) and the strip position that shows
// in the middle row: where the reel rests in a load answer, where it must stop in a spin answer.
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct ReelInfo : Record {
    std::string reelId;
    int rows = 0;
    std::optional<std::vector<std::string>> reelsymbolStrings;
    int middleIndex = 0;
    /// The reel slows and plays its anticipation before it stops.
    bool anti = false;

    static std::shared_ptr<ReelInfo> Parse(std::string_view text);
};

} // namespace hv
