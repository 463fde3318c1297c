#pragma once
// How a piece of text looks. Sizes are in UI units; the text code turns them into pixels when it draws.
// Casing (upper, lower, title) is the label's business and is applied before the text gets here.
#include "engine/Math.h"
#include "engine/platform/FontRasterizer.h"
#include <optional>
#include <string_view>

namespace hv {

enum class TextAlign : uint8_t { Left, Center, Right };
enum class TextVAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    Font font = Font::Body; // emoji are taken from the emoji face automatically, whatever this says
    float size = 24;
    Color color;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true;         // break lines at spaces to fit the box width
    bool shrinkToFit = false; // lower the size (not below minSize) until the text fits the box
    float minSize = 12;
    float outlineWidth = 0; // units; 0 for none
    Color outlineColor = {0, 0, 0, 1};
    bool markup = true;    // read [RRGGBB], [RRGGBBAA], [-], <b>, <s color=#...>
    float lineSpacing = 1; // times the face's own line height
    bool operator==(const TextStyle&) const = default;
};

/// "left", "center" or "right" (also "centre"); anything else is absent.
std::optional<TextAlign> TextAlignFromName(std::string_view name);
/// "top", "middle" or "bottom" (also "center", "centre").
std::optional<TextVAlign> TextVAlignFromName(std::string_view name);

} // namespace hv
