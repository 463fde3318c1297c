/*
 * Turns template strings into widget field values and an Alignment into fractions of the spare
 * room. The parsers write straight into `out` and report bad input with ctx.Fail. They rely on
 * Fail not returning, since the lines after it use the value that was just found missing.
 */
#include "engine/widgets/WidgetFields.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"

namespace hv {

Vec2 AlignmentFactor(Alignment a) {
    const int i = static_cast<int>(a);
    const int column = i % 3, row = i / 3; // the alignments run left to right, top to bottom
    // Rows count down but the result counts up: TopRight (2) gives {1, 1}, BottomLeft (6) gives
    // {0, 0}.
    return {static_cast<float>(column) * 0.5f, 1.f - static_cast<float>(row) * 0.5f};
}

void FieldTraits<LocalText>::Parse(std::string_view t, LocalText& out, FieldContext& ctx) {
    // Plain text must not keep a key from an earlier parse.
    out.key.clear();
    if (t.starts_with('@') && !t.starts_with("@@")) out.key = std::string(t.substr(1));
    FieldTraits<std::string>::Parse(t, out.text, ctx);
}

void FieldTraits<TextAlignment>::Parse(std::string_view t, TextAlignment& out, FieldContext& ctx) {
    auto parts = fields::Split(fields::Trim(t), ' ');
    // Repeated spaces split into empty parts, which would break the count below.
    std::erase_if(parts, [](std::string_view p) { return p.empty(); });
    if (parts.empty() || parts.size() > 2) ctx.Fail("an alignment reads 'left|center|right top|middle|bottom'");
    auto h = TextAlignFromName(parts[0]);
    if (!h) ctx.Fail("not a horizontal alignment: '" + std::string(parts[0]) + "'");
    out.h = *h;
    // With one word the vertical alignment keeps the value it had.
    if (parts.size() < 2) return;
    auto v = TextVAlignFromName(parts[1]);
    if (!v) ctx.Fail("not a vertical alignment: '" + std::string(parts[1]) + "'");
    out.v = *v;
}

void FieldTraits<Insets>::Parse(std::string_view t, Insets& out, FieldContext& ctx) {
    std::vector<float> n;
    for (auto part : fields::Split(fields::Trim(t), ' '))
        if (!part.empty()) n.push_back(fields::ParseFloat(part, ctx));
    if (n.size() == 1) n = {n[0], n[0], n[0], n[0]};
    if (n.size() != 4) ctx.Fail("insets take one or four numbers (left bottom right top)");
    out = {n[0], n[1], n[2], n[3]};
}

void FieldTraits<SpriteName>::Parse(std::string_view t, SpriteName& out, FieldContext& ctx) {
    out.name = std::string(fields::Trim(t));
    // An empty name is valid and means no picture.
    if (out.name.empty()) return;
    // Without draw services or art the name can't be checked, so it is accepted as it is.
    auto* draw = DrawServices::Current();
    if (draw && draw->HasArt() && !draw->Sprites().Has(out.name)) ctx.Fail("unknown picture '" + out.name + "'");
}

} // namespace hv
