/*
 * Shows a text, either literal or looked up by key, and keeps looked-up ones in step with the
 * language. Created labels register with one hub; on a language change it has the active ones read
 * their key again, while hidden ones compare languages when enabled. Style and Shown derive what
 * is drawn from the fields on each call. Draw compares that with what it drew last and reuses the
 * held result while nothing differs.
 */
#include "engine/widgets/Label.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/Texts.h"
#include "engine/draw/TextRenderer.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Geometry.h"
#include <memory>
#include <vector>

namespace hv {

namespace {

/// Every label that shows a key. One hub lives as long as the texts table that calls it back: the table's listener
/// owns it, so a new engine (a new table) gets a new hub.
class LabelHub {
public:
    static LabelHub& Get() {
        static std::weak_ptr<LabelHub> current;
        if (auto hub = current.lock()) return *hub;
        // The local pointer goes away on return; the copy captured by the listener keeps the hub
        // alive, and the static one is weak so that it does not.
        auto hub = std::make_shared<LabelHub>();
        current = hub;
        Engine::Get().GetTexts().OnLanguageChanged([hub] { hub->Changed(); });
        return *hub;
    }
    // Takes labels without a key too, since SetKey may give them one later. Destroyed labels are
    // swept out here, so the list does not grow with them.
    void Add(Ref<Label> l) {
        std::erase_if(mLabels, [](const Ref<Label>& r) { return !r; });
        mLabels.push_back(l);
    }

private:
    void Changed() {
        // Walks a copy, so an Add during the loop cannot invalidate the iteration.
        auto labels = mLabels;
        for (auto& l : labels)
            if (l && l->Obj().ActiveInHierarchy()) l->Relocalise();
    }
    std::vector<Ref<Label>> mLabels;
};

} // namespace

void Label::Describe(Class<Label>& c) {
    c.Extends<Graphic>();
    c.Field("text", &Label::text);
    c.Field("font", &Label::font);
    c.Field("size", &Label::size);
    c.Field("align", &Label::align);
    c.Field("wrap", &Label::wrap);
    c.Field("fit", &Label::fit);
    c.Field("minSize", &Label::minSize);
    c.Field("outline", &Label::outline);
    c.Field("outlineColor", &Label::outlineColor);
    c.Field("casing", &Label::casing);
    c.Field("markup", &Label::markup);
    c.Field("lineSpacing", &Label::lineSpacing);
    c.Method("SetText", &Label::SetText);
}

Label::Label() { raycastTarget = false; }

void Label::OnCreated() {
    LabelHub::Get().Add(this);
    mLanguage = Engine::Get().GetTexts().Language();
}

void Label::OnEnabled() {
    Graphic::OnEnabled();
    // A label that was hidden while the language changed catches up when shown.
    if (!text.key.empty() && mLanguage != Engine::Get().GetTexts().Language()) Relocalise();
}

void Label::SetText(const std::string& value) {
    // The key goes before the comparison: even when the same words are set, the label must stop
    // following the language.
    text.key.clear();
    if (text.text == value) return;
    text.text = value;
    geometry::MarkDirty();
}

void Label::SetKey(const std::string& key) {
    text.key = key;
    Relocalise();
}

void Label::Relocalise() {
    auto& texts = Engine::Get().GetTexts();
    // Noted before the early returns, so a label whose words are the same in both languages is not
    // looked up again each time it is enabled.
    mLanguage = texts.Language();
    if (text.key.empty()) return;
    std::string now = texts.Get(text.key);
    if (now == text.text) return;
    text.text = std::move(now);
    geometry::MarkDirty();
}

std::string Label::Shown() const {
    switch (casing) {
    case Casing::Upper:
        return ToUpper(text.text);
    case Casing::Lower:
        return ToLower(text.text);
    case Casing::TitleCase:
        return ToTitleCase(text.text);
    case Casing::None:
        break;
    }
    return text.text;
}

// Draw compares this whole style to decide on reuse, so a new field that affects the look must be
// copied here, or a change to it would not show.
TextStyle Label::Style() const {
    TextStyle s;
    s.font = font;
    s.size = size;
    s.color = color;
    s.align = align.h;
    s.valign = align.v;
    s.wrap = wrap;
    s.shrinkToFit = fit;
    s.minSize = minSize;
    s.outlineWidth = outline;
    s.outlineColor = outlineColor;
    s.markup = markup;
    s.lineSpacing = lineSpacing;
    return s;
}

// Measures the text after casing, as capitals can be wider than the letters kept in `text`.
Vec2 Label::PreferredSize(float maxWidth) const { return DrawServices::Measure(Shown(), Style(), maxWidth); }

void Label::Draw(DrawContext& ctx) {
    auto* draw = DrawServices::Current();
    if (!draw || text.text.empty()) return;
    auto frame = geometry::FrameOf(Obj(), ctx);
    const Color tint{1, 1, 1, ctx.alpha};
    TextRenderer& renderer = draw->Text();
    const TextStyle style = Style();
    const Vec2 box{frame.rect.w, frame.rect.h};
    Drawn& last = mDrawn;
    // DrawAgain comes last because it draws: it runs only when all else matches, and if it returns
    // false the text is drawn anew below. Position and alpha are passed in rather than compared,
    // so a label that moves or fades can still be reused.
    if (last.held.id != 0 && last.scale == ctx.scale && last.box == box && last.casing == casing &&
        last.style == style && last.text == text.text && renderer.DrawAgain(ctx.list, last.held, frame.rect, tint))
        return;
    if (casing == Casing::None) // as it stands: no copy of the text
        last.held = renderer.Draw(ctx.list, text.text, style, frame.rect, ctx.scale, tint);
    else
        last.held = renderer.Draw(ctx.list, Shown(), style, frame.rect, ctx.scale, tint);
    // The text is kept before casing, which is why the casing is remembered and compared beside
    // it.
    last.text = text.text;
    last.casing = casing;
    last.style = style;
    last.box = box;
    last.scale = ctx.scale;
}

HV_COMPONENT(Label);

} // namespace hv
