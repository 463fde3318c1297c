#pragma once
// Pixel coordinates rounded down and up to whole pixels, inline. On the base x86-64 instruction set std::floor and
// std::ceil are calls into the maths library, and the draw list rounds the edges of every piece it is given.
//
// Contract: the same values as std::floor and std::ceil for every float, infinities and NaN included, except that
// a result of zero is always +0.
#include <cmath>
#include <cstdint>

namespace hv::pixels {

/// Every float of this size or more is whole already.
inline constexpr float kAllWhole = 8388608.f; // 2^23

inline float Floor(float v) {
    if (!(std::fabs(v) < kAllWhole)) return v;
    const float t = static_cast<float>(static_cast<int32_t>(v)); // towards zero
    return t > v ? t - 1 : t;
}

inline float Ceil(float v) {
    if (!(std::fabs(v) < kAllWhole)) return v;
    const float t = static_cast<float>(static_cast<int32_t>(v));
    return t < v ? t + 1 : t;
}

} // namespace hv::pixels
