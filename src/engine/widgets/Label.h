#pragma once
/// Text in a box: wrapped, shrunk to fit, outlined, in the body or display face, with [RRGGBB] and tag markup.
///
/// A text given as "@KEY" comes from the table and is read again whenever the language changes; SetText with
/// plain text forgets the key. Casing is applied to what is shown, not to the text kept. Labels do not take
/// pointer events unless `raycastTarget` is set, so that a label on a button leaves the tap to the button.
#include "engine/Ui.h"
#include "engine/draw/TextRenderer.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

enum class Casing : uint8_t { None, Upper, Lower, TitleCase };
HV_ENUM_NAMES(Casing, None, Upper, Lower, TitleCase)

class Label : public Graphic {
public:
    static void Describe(Class<Label>& c);
    Label();

    LocalText text;
    Font font = Font::Body;
    float size = 24;
    TextAlignment align;
    bool wrap = true;
    bool fit = false;
    float minSize = 12;
    float outline = 0;
    Color outlineColor = Color::Rgb(0x000000);
    Casing casing = Casing::None;
    bool markup = true;
    float lineSpacing = 1;

    const std::string& Text() const { return text.text; }
    /// Literal text (server texts go in unescaped); forgets any key.
    void SetText(const std::string& value);
    /// A text from the table, kept up to date with the language.
    void SetKey(const std::string& key);
    const std::string& Key() const { return text.key; }
    /// What is drawn: the text after casing.
    std::string Shown() const;
    TextStyle Style() const;
    /// The size the text wants, in units; `maxWidth` > 0 wraps at that width.
    Vec2 PreferredSize(float maxWidth = 0) const;

    void OnCreated() override;
    void OnEnabled() override;
    void Draw(DrawContext& ctx) override;

    /// Reads the key again (called when the language changes).
    void Relocalise();

private:
    /// What the last frame drew and from what: drawn again with no lookup while all of it is the same.
    struct Drawn {
        std::string text; // before casing
        Casing casing = Casing::None;
        TextStyle style;
        Vec2 box; // pixels
        float scale = 0;
        TextRenderer::Held held;
    };

    std::string mLanguage;
    Drawn mDrawn;
};

} // namespace hv
