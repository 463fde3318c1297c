#pragma once
// A curve over time: keyframes joined by cubic Hermite segments, each key with its value and the slopes on its
// two sides. Before the first key and after the last the curve holds the end value.
//
// A default curve runs from 0 to 1 over 0..1 with flat ends: 3t² − 2t³. The presets below span 0..1 unless
// given their end points.
//
// Text form (a template attribute):
//   "smooth" | "linear" | "easein" | "easeout" | "easeinout" | "constant V"
//   a preset with end points: "linear 0 1 2 0"  (time value time value: 1 down to 0 over two seconds)
//   keyframes: "0 0, 0.6 1.1, 1 1"             (time value [inSlope [outSlope]]; missing slopes are flat,
//                                               one slope serves both sides; "inf" holds the value: a step)
//   "linear: 0 0, 0.5 1, 1 0"                 (keyframes with straight segments between them)
// Keys are parted by commas, so that a curve fits in a ';'-separated list field.
#include "engine/Registry.h"
#include <string_view>
#include <vector>

namespace hv {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inSlope = 0;  // d value / d time arriving at the key
    float outSlope = 0; // leaving it
    bool operator==(const Keyframe&) const = default;
};

class Curve {
public:
    /// 0 to 1 over 0..1 with flat ends.
    Curve();
    /// Keys in any order; they are sorted by time.
    explicit Curve(std::vector<Keyframe> keys);

    static Curve Smooth(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve Linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve EaseIn(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve EaseOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    static Curve EaseInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1) { return Smooth(t0, v0, t1, v1); }
    static Curve Constant(float value);
    /// Keys with straight segments: each slope is that of its segment.
    static Curve Polyline(std::vector<Keyframe> keys);

    /// Throws std::invalid_argument with the reason.
    static Curve Parse(std::string_view text);

    float Evaluate(float time) const;
    float StartTime() const { return mKeys.empty() ? 0 : mKeys.front().time; }
    float EndTime() const { return mKeys.empty() ? 0 : mKeys.back().time; }
    const std::vector<Keyframe>& Keys() const { return mKeys; }
    bool operator==(const Curve&) const = default;

private:
    std::vector<Keyframe> mKeys;
};

template <> struct FieldTraits<Curve> {
    static void Parse(std::string_view t, Curve& out, FieldContext& ctx);
};

} // namespace hv
