#pragma once
// How fast a reel moves: the speed it serves, and the divisors of the symbol height that give the per-frame step
// while spinning (regular), on the first slow-down (medium), on the last symbols (low) and while anticipating.
// Written in templates as "Speed regular medium low anticipation", profiles separated by ';'.
#include "base/EnumNames.h"
#include "engine/Registry.h"
#include "engine/widgets/WidgetFields.h"
#include <string_view>

namespace hv {

enum class SpinSpeed { Fast = 0, Medium = 1, Slow = 2 };
HV_ENUM_NAMES(SpinSpeed, Fast, Medium, Slow)

struct SpinSpeedInfo {
    static constexpr float defaultSpinFactor = 4.0f;
    float spinSpeedFactorRegular = defaultSpinFactor;
    float spinSpeedFactorMedium = 8;
    float spinSpeedFactorLow = 16;
    SpinSpeed speed = SpinSpeed::Fast;
    float spinSpeedAnticipation = 0;
};

template <> struct FieldTraits<SpinSpeedInfo> {
    static void Parse(std::string_view text, SpinSpeedInfo& out, FieldContext& ctx);
};

} // namespace hv
