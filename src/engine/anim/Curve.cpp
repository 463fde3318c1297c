/*
 * Builds keyframe curves from presets, from key lists or from text, and samples them as cubic
 * Hermite segments. Text goes through Curve::Parse, which picks a polyline, a constant, a preset
 * or a plain key list, and reports bad input as std::invalid_argument; FieldTraits<Curve>::Parse
 * turns that into a field error. Evaluate searches by time, so it relies on the keys being in time
 * order, which the vector constructor sets up by sorting.
 */
#include "engine/anim/Curve.h"
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hv {

namespace {

/// Slope of a straight run from (t0, v0) to (t1, v1); an empty span has none.
float SlopeOf(float t0, float v0, float t1, float v1) { return t1 > t0 ? (v1 - v0) / (t1 - t0) : 0; }

// Each part must be consumed whole, so "1.5x" is an error and not 1.5. std::from_chars ignores the
// locale, takes "inf", which step keys need, and refuses a leading '+'.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> out;
    for (auto part : fields::Split(fields::Trim(text), ' ')) {
        part = fields::Trim(part);
        if (part.empty()) continue;
        float v = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        if (ec != std::errc() || end != part.data() + part.size())
            throw std::invalid_argument("not a number in a curve: '" + std::string(part) + "'");
        out.push_back(v);
    }
    return out;
}

std::vector<Keyframe> ParseKeys(std::string_view text) {
    std::vector<Keyframe> keys;
    for (auto part : fields::Split(text, ',')) {
        // Blank parts are skipped, so a trailing comma does no harm.
        if (fields::Trim(part).empty()) continue;
        auto n = Numbers(part);
        if (n.size() < 2 || n.size() > 4)
            throw std::invalid_argument("a curve key reads 'time value [inSlope [outSlope]]': '" +
                                        std::string(fields::Trim(part)) + "'");
        Keyframe k{n[0], n[1], 0, 0};
        if (n.size() >= 3) k.inSlope = k.outSlope = n[2];
        if (n.size() == 4) k.outSlope = n[3];
        keys.push_back(k);
    }
    if (keys.empty()) throw std::invalid_argument("a curve needs at least one key");
    return keys;
}

struct Preset {
    const char* name;
    Curve (*make)(float, float, float, float);
};
// The function pointers carry no default arguments, so Parse has to pass 0, 0, 1, 1 itself when
// the text gives no end points.
constexpr Preset kPresets[] = {
    {"smooth", &Curve::Smooth},       {"hermite", &Curve::Smooth}, {"default", &Curve::Smooth},
    {"linear", &Curve::Linear},       {"easein", &Curve::EaseIn},  {"easeout", &Curve::EaseOut},
    {"easeinout", &Curve::EaseInOut},
};

} // namespace

// Smooth() builds its result through the vector constructor, so this delegation does not call
// itself.
Curve::Curve() : Curve(Smooth()) {}

Curve::Curve(std::vector<Keyframe> keys) : mKeys(std::move(keys)) {
    // The sort is stable: keys that share a time keep their given order, and that order decides
    // the values on either side of a jump.
    std::stable_sort(mKeys.begin(), mKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

Curve Curve::Smooth(float t0, float v0, float t1, float v1) {
    Curve c(std::vector<Keyframe>{});
    // The keys are stored as given, without the sort, so t0 should not come after t1. Parse checks
    // this for text.
    c.mKeys = {{t0, v0, 0, 0}, {t1, v1, 0, 0}};
    return c;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    float s = SlopeOf(t0, v0, t1, v1);
    return Curve({{t0, v0, s, s}, {t1, v1, s, s}});
}

// With a flat start and twice the average slope at the end, the Hermite segment is exactly quadratic: t².
Curve Curve::EaseIn(float t0, float v0, float t1, float v1) {
    float s = 2 * SlopeOf(t0, v0, t1, v1);
    return Curve({{t0, v0, 0, 0}, {t1, v1, s, s}});
}

Curve Curve::EaseOut(float t0, float v0, float t1, float v1) {
    // The mirror of EaseIn: twice the average slope at the start and a flat end give 2t − t², for
    // example 0.75 at t = 0.5 over the default span.
    float s = 2 * SlopeOf(t0, v0, t1, v1);
    return Curve({{t0, v0, s, s}, {t1, v1, 0, 0}});
}

Curve Curve::Constant(float value) { return Curve({{0, value, 0, 0}}); }

// Slopes passed in with the keys are overwritten. They are worked out after the constructor has
// sorted, since each depends on its neighbours in time. For "0 0, 0.5 1, 1 0" the middle key gets
// 2 arriving and -2 leaving.
Curve Curve::Polyline(std::vector<Keyframe> keys) {
    Curve c(std::move(keys));
    auto& k = c.mKeys;
    for (size_t i = 0; i < k.size(); ++i) {
        k[i].inSlope = i > 0 ? SlopeOf(k[i - 1].time, k[i - 1].value, k[i].time, k[i].value) : 0;
        k[i].outSlope = i + 1 < k.size() ? SlopeOf(k[i].time, k[i].value, k[i + 1].time, k[i + 1].value) : 0;
    }
    // The outer slopes never affect Evaluate, which holds the end values there. Copying the inner
    // ones makes a two-key polyline compare equal to Linear with the same end points.
    if (k.size() >= 2) {
        k.front().inSlope = k.front().outSlope;
        k.back().outSlope = k.back().inSlope;
    }
    return c;
}

Curve Curve::Parse(std::string_view text) {
    text = fields::Trim(text);
    if (text.empty()) throw std::invalid_argument("an empty curve");
    // Must come before the split at the first space: "linear:" with its colon matches no preset
    // and would end as an unknown curve.
    if (text.starts_with("linear:")) return Polyline(ParseKeys(text.substr(7)));
    auto space = text.find(' ');
    std::string_view word = text.substr(0, space);
    std::string_view rest = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    if (word == "constant") {
        auto n = Numbers(rest);
        if (n.size() != 1) throw std::invalid_argument("'constant' takes one value");
        return Constant(n[0]);
    }
    for (auto& p : kPresets) {
        if (word != p.name) continue;
        auto n = Numbers(rest);
        if (n.empty()) return p.make(0, 0, 1, 1);
        if (n.size() != 4)
            throw std::invalid_argument("'" + std::string(word) + "' takes no end points or four numbers");
        if (!(n[2] > n[0])) throw std::invalid_argument("a curve's end time must come after its start");
        return p.make(n[0], n[1], n[2], n[3]);
    }
    // Key lists start with a number, so a leading letter means a misspelt preset and gets a
    // clearer message than a failed number. The cast matters because std::isalpha is undefined for
    // negative char values.
    if (!word.empty() && (std::isalpha(static_cast<unsigned char>(word[0])) != 0))
        throw std::invalid_argument("unknown curve '" + std::string(word) + "'");
    return Curve(ParseKeys(text));
}

float Curve::Evaluate(float time) const {
    if (mKeys.empty()) return 0;
    if (time <= mKeys.front().time) return mKeys.front().value;
    if (time >= mKeys.back().time) return mKeys.back().value;
    // The two returns above leave time strictly between the first and last key, so next is neither
    // begin() nor end() and next - 1 is valid. Of inner keys that share a time, the last one
    // counts from that time on.
    auto next = std::upper_bound(mKeys.begin(), mKeys.end(), time, [](float t, auto& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    float span = b.time - a.time;
    if (span <= 0) return b.value;
    // An infinite slope would turn the sum below into NaN or infinity, so the segment holds its
    // first value instead. "0 0, 1 5 inf" stays 0 until time 1 and is 5 from there.
    if (std::isinf(a.outSlope) || std::isinf(b.inSlope)) return a.value;
    float s = (time - a.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Slopes are per unit of time while s runs 0..1 over the segment, hence the factor span. With
    // flat ends from 0 to 1, s = 0.25 gives h01 = 0.15625.
    return h00 * a.value + h10 * span * a.outSlope + h01 * b.value + h11 * span * b.inSlope;
}

void FieldTraits<Curve>::Parse(std::string_view t, Curve& out, FieldContext& ctx) {
    try {
        // When parsing throws, the assignment is not reached and out keeps its earlier value.
        out = Curve::Parse(t);
    } catch (const std::invalid_argument& e) {
        ctx.Fail(e.what());
    }
}

} // namespace hv
