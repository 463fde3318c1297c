/*
 * Maps the names used for fonts and alignments to their enum values through small constant tables,
 * all searched by one linear lookup; a name that no table entry matches gives an empty optional.
 */
#include "engine/draw/TextStyle.h"
#include <array>
#include <utility>

namespace hv {

namespace {
// The comparison is exact and case-sensitive: "centre" in kAligns matches the third entry and
// gives Center, while "Centre" gives nothing.
template <typename E, size_t N>
std::optional<E> Lookup(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name) {
    for (const auto& [key, value] : table) {
        if (key == name) return value;
    }
    return std::nullopt;
}

// Here and below, the array size must equal the number of rows: a larger one would add blank rows
// that an empty name matches, giving the enum's zero value.
constexpr std::array<std::pair<std::string_view, Font>, 3> kFonts{
    {{"body", Font::Body}, {"display", Font::Display}, {"emoji", Font::Emoji}}};
constexpr std::array<std::pair<std::string_view, TextAlign>, 4> kAligns{{{"left", TextAlign::Left},
                                                                         {"center", TextAlign::Center},
                                                                         {"centre", TextAlign::Center},
                                                                         {"right", TextAlign::Right}}};
constexpr std::array<std::pair<std::string_view, TextVAlign>, 5> kVAligns{{{"top", TextVAlign::Top},
                                                                           {"middle", TextVAlign::Middle},
                                                                           {"center", TextVAlign::Middle},
                                                                           {"centre", TextVAlign::Middle},
                                                                           {"bottom", TextVAlign::Bottom}}};
} // namespace

std::optional<Font> FontFromName(std::string_view name) { return Lookup(kFonts, name); }
std::optional<TextAlign> TextAlignFromName(std::string_view name) { return Lookup(kAligns, name); }
std::optional<TextVAlign> TextVAlignFromName(std::string_view name) { return Lookup(kVAligns, name); }

} // namespace hv
