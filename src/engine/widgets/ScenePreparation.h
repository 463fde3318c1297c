#pragma once
// The work done for a scene while it loads in the background, before it activates, so that its first frame finds
// it done instead of doing it all at once.
//
// Contract:
// - Walks the scene file and every template it includes or names in a `...Template` field, once each.
// - Pictures: every `sprite` is rasterised for the window's scale (on the sprite store's worker where it has one);
//   the preparation is not over until they are all in.
// - Glyphs: the text every label shows as written (its key read in the current language, its casing applied) has
//   its glyphs rasterised at the label's size for the window's scale. A label that shrinks its text to fit, or
//   whose text is set once the scene runs, still makes what it lacks when drawn.
// - A component that fills its object with texts or pictures of its own when it starts (a list of symbols from a
//   table, say) can say what they are with a reader for its class (AddReader), called for each of its nodes.
// - A step works for at most about kBudget on the clock, and always does at least one piece; a text's glyphs may be
//   split over steps, one glyph being the least. In a scripted run, whose real time follows the frames, it does
//   kPiecesPerScriptedStep pieces instead, so that its frames repeat: asking for a picture is a piece, and
//   preparing a (whole) text is a piece and one more for each glyph it made. The frames of a preparation still show
//   the screen before it, and drawing that takes the rest of the frame.
// - A broken template or label is skipped here: building the scene reports it with its file and line.
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace hv {

struct AssetNode;

namespace scene_preparation {

inline constexpr std::chrono::milliseconds kBudget{4};
/// A step's share in a scripted run, whose real time follows the frames.
inline constexpr int kPiecesPerScriptedStep = 24;

/// What a reader adds to a scene's preparation.
class Needs {
public:
    virtual ~Needs() = default;
    virtual void Picture(const std::string& name) = 0;
    /// `text` as the label of `templateName` with the id `labelId` would show it (its style, size and casing).
    virtual void TextOf(std::string_view templateName, std::string_view labelId, std::string text) = 0;
};

/// Reads a component's node (its fields as the template sets them) and adds what the component will show.
using Reader = std::function<void(const AssetNode& component, Needs& needs)>;
/// Registers the reader of a component class by its registered name; one a class, the last one kept.
void AddReader(std::string element, Reader reader);

/// The preparation step for a scene (see Scenes::Preparer); null when there is nothing to prepare.
std::function<bool()> Prepare(const AssetNode& scene);

} // namespace scene_preparation
} // namespace hv
