#pragma once
// A clip: tracks that move properties of objects over a stretch of time, each by one curve.
//
// A track names its object by path from the object that plays the clip ("." is that object, "Panel/Title" a
// descendant), the property, and the values at the curve's 0 and 1: at clip time t the property is
// from + (to − from) × curve(t / duration), so a curve that overshoots 1 overshoots `to`.
//
// Properties: Position, PositionX, PositionY, Size, Scale (one number scales both axes), Rotation (degrees),
// Alpha (of the object's CanvasGroup, added when missing) and Color (of its first Graphic).
#include "base/EnumNames.h"
#include "engine/Registry.h"
#include "engine/anim/Curve.h"
#include "engine/widgets/WidgetFields.h"
#include <array>
#include <string>
#include <vector>

namespace hv {

class Object;

enum class AnimProperty : uint8_t {
    Position,
    PositionX,
    PositionY,
    Size,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Alpha,
    Color
};
HV_ENUM_NAMES(AnimProperty, Position, PositionX, PositionY, Size, Scale, ScaleX, ScaleY, Rotation, Alpha, Color)

/// How a clip goes on past its end.
enum class WrapMode : uint8_t { Once, Loop, PingPong, Hold };
HV_ENUM_NAMES(WrapMode, Once, Loop, PingPong, Hold)

/// A property value: one to four numbers ("0.5", "10 20") or a colour ("#RRGGBB[AA]", a theme colour name).
struct AnimValue {
    std::array<float, 4> v{};
    int count = 0;
    AnimValue() = default;
    AnimValue(float x) : v{x, 0, 0, 0}, count(1) {}
    AnimValue(Vec2 p) : v{p.x, p.y, 0, 0}, count(2) {}
    AnimValue(Color c) : v{c.r, c.g, c.b, c.a}, count(4) {}
    bool operator==(const AnimValue&) const = default;
};

template <> struct FieldTraits<AnimValue> {
    static void Parse(std::string_view t, AnimValue& out, FieldContext& ctx);
};

struct AnimTrack {
    std::string target = ".";
    AnimProperty property = AnimProperty::Position;
    Curve curve;
    AnimValue from, to;
};

class AnimationClip {
public:
    std::string name;
    float duration = 1; // seconds; 0 jumps straight to the end values
    std::vector<AnimTrack> tracks;

    /// A clip of one track on the playing object itself.
    static AnimationClip OneCurve(AnimProperty property, Curve curve, AnimValue from, AnimValue to, float duration);

    /// Why this track cannot animate its property, or empty when it can.
    static std::string Check(const AnimTrack& track);
    /// Sets every track's property as at clip time `time` (clamped to 0..duration). `root` is the playing object;
    /// a track whose object is missing is skipped and reported through `missing` once per call.
    void Apply(Object& root, float time, std::vector<std::string>* missing = nullptr) const;
    /// Sets one track's property as at normalised time `u` (0..1) on `target`.
    static void ApplyTrack(const AnimTrack& track, Object& target, float u);
};

} // namespace hv
