#pragma once
// How a balance change is shown: {"aplay", "snd"} flags. The wallet's record, read by the roll-up label too.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string_view>

namespace hv {

struct AnimateBalance : Record {
    bool PlayAnimation = false; // roll to the new balance rather than jump
    bool PlaySound = false;     // with the roll's sounds
    static std::shared_ptr<AnimateBalance> ParseJSON(const Json& node);
    static std::shared_ptr<AnimateBalance> Parse(const Json& node) { return ParseJSON(node); }
    static std::shared_ptr<AnimateBalance> Parse(std::string_view text) { return ParseJSON(Json::Parse(text)); }
};

} // namespace hv
