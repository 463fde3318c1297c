#pragma once
// Field types that widget templates use, and their parsers:
//   LocalText       "@KEY" (a text from the table, read again when the language changes) or plain text
//   TextAlignment   "center middle", "left top", "right"...: horizontal, then vertical
//   Insets          "12" on every side, or "left bottom right top" (the order of an object's margin)
//   optional Color  absent when the template is silent
//   enums           by name (any case) when they have HV_ENUM_NAMES, else by number
#include "base/EnumNames.h"
#include "engine/Registry.h"
#include "engine/draw/MeshBuilder.h"
#include "engine/draw/TextStyle.h"
#include <optional>
#include <string>

namespace hv {

HV_ENUM_NAMES(ImageType, Simple, Sliced, Tiled, Filled)
HV_ENUM_NAMES(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360)

/// Where children sit in a box that is larger than they need.
enum class Alignment : uint8_t { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
HV_ENUM_NAMES(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)
/// 0, 0.5 or 1 across and up the spare room.
Vec2 AlignmentFactor(Alignment a);

template <NamedEnum E> struct EnumFieldNames<E> {
    static std::optional<E> Parse(std::string_view t) { return hv::Parse<E>(t); }
};
template <> struct EnumFieldNames<Font> {
    static std::optional<Font> Parse(std::string_view t) { return FontFromName(t); }
};

/// A text that may come from the table by key.
struct LocalText {
    std::string key; // empty for literal text
    std::string text;
};
template <> struct FieldTraits<LocalText> {
    static void Parse(std::string_view t, LocalText& out, FieldContext& ctx);
};

struct TextAlignment {
    TextAlign h = TextAlign::Left;
    TextVAlign v = TextVAlign::Top;
};
template <> struct FieldTraits<TextAlignment> {
    static void Parse(std::string_view t, TextAlignment& out, FieldContext& ctx);
};

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};
template <> struct FieldTraits<Insets> {
    static void Parse(std::string_view t, Insets& out, FieldContext& ctx);
};

template <> struct FieldTraits<std::optional<Color>> {
    static void Parse(std::string_view t, std::optional<Color>& out, FieldContext& ctx) {
        out = fields::ParseColor(t, ctx);
    }
};

/// A picture by name from the art folder; an unknown name is an error while art is available.
struct SpriteName {
    std::string name;
    bool Empty() const { return name.empty(); }
};
template <> struct FieldTraits<SpriteName> {
    static void Parse(std::string_view t, SpriteName& out, FieldContext& ctx);
};

} // namespace hv

namespace hv {

/// Which way a slider or scroll bar grows.
enum class SlideDirection : uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
HV_ENUM_NAMES(SlideDirection, LeftToRight, RightToLeft, BottomToTop, TopToBottom)
inline bool IsVertical(SlideDirection d) {
    return d == SlideDirection::BottomToTop || d == SlideDirection::TopToBottom;
}
inline bool IsReversed(SlideDirection d) {
    return d == SlideDirection::RightToLeft || d == SlideDirection::TopToBottom;
}

} // namespace hv
