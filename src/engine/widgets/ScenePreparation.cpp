#include "engine/widgets/ScenePreparation.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Registry.h"
#include "engine/Ui.h"
#include "engine/draw/GlyphAtlas.h"
#include "engine/draw/SpriteStore.h"
#include "engine/draw/TextRenderer.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Label.h"
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace hv::scene_preparation {

namespace {

using Clock = std::chrono::steady_clock;

/// A text a label will show, with the style it is drawn in.
struct Text {
    std::string text;
    TextStyle style;
};

/// Field values read from a template outside any instance: a label's fields name no other object.
class DetachedFields final : public FieldContext {
public:
    Ref<Object> Lookup(std::string_view) const override { return nullptr; }
    Ref<Object> Self() const override { return nullptr; }
    void Defer(std::function<void()>) override {}
    std::string Where() const override { return where; }
    std::string where;
};

bool NamesTemplate(std::string_view key) { return key == "template" || key.ends_with("Template"); }

std::map<std::string, Reader, std::less<>>& Readers() {
    static std::map<std::string, Reader, std::less<>> readers;
    return readers;
}

/// The node with `id` in a tree, or null.
const AssetNode* FindId(const AssetNode& node, std::string_view id) {
    if (const std::string* own = node.Attr("id"); own && *own == id) return &node;
    for (const auto& child : node.children)
        if (const AssetNode* found = FindId(child, id)) return found;
    return nullptr;
}

/// What a scene needs: the walk over its tree and the templates it reaches.
class Collector final : public Needs {
public:
    explicit Collector(Assets& assets) : mAssets(assets) {}

    void Walk(const AssetNode& node) {
        if (const ClassInfo* info = Registry::Find(node.element)) AddLabel(node, *info, nullptr);
        if (auto reader = Readers().find(node.element); reader != Readers().end()) {
            try {
                reader->second(node, *this);
            } catch (const std::exception& e) {
                LogWarning("draw", "not preparing what {} shows: {}", node.element, e.what());
            }
        }
        for (const auto& [key, value] : node.attributes) {
            if (value.empty()) continue;
            if (key == "sprite") Picture(value);
            if (NamesTemplate(key) && mSeen.insert("template:" + value).second) Follow(key, value);
        }
        for (const auto& child : node.children)
            Walk(child);
    }

    void Picture(const std::string& name) override {
        if (!name.empty() && mSeen.insert("picture:" + name).second) pictures.push_back(name);
    }

    void TextOf(std::string_view templateName, std::string_view labelId, std::string text) override {
        if (text.empty()) return;
        const AssetNode* holder = FindId(*mAssets.Template(templateName), labelId);
        if (!holder) return;
        for (const auto& child : holder->children)
            if (const ClassInfo* info = Registry::Find(child.element)) AddLabel(child, *info, &text);
    }

    std::vector<std::string> pictures;
    std::vector<Text> texts;

private:
    void Follow(std::string_view key, const std::string& name) {
        // A field that only ends in "Template" may hold something else; an include must name a template.
        if (key != "template" && !mAssets.HasTemplate(name)) return;
        std::shared_ptr<const AssetNode> tree;
        try {
            tree = mAssets.Template(name);
        } catch (const AssetError& e) {
            LogWarning("draw", "not preparing '{}': {}", name, e.what());
        }
        if (tree) Walk(*tree);
    }

    /// The text and style of a label as its template sets them, theme style first; `text` in place of the
    /// template's when given.
    void AddLabel(const AssetNode& node, const ClassInfo& info, const std::string* text) {
        if (!info.make) return;
        std::unique_ptr<Component> made = info.Make();
        auto* label = dynamic_cast<Label*>(made.get());
        if (!label) return;
        DetachedFields fields;
        auto set = [&](const AssetNode& from) {
            fields.where = from.file + ":" + std::to_string(from.line);
            for (const auto& [key, value] : from.attributes) {
                if (key == "style" || key == "enabled") continue;
                if (const auto* setter = info.FindField(key)) (*setter)(label, value, fields);
            }
        };
        try {
            if (const std::string* style = node.Attr("style"))
                if (const AssetNode* themed = mAssets.Style(node.element, *style)) set(*themed);
            set(node);
            if (text) label->text = {{}, *text}; // as shown: no key, nothing marked changed
        } catch (const std::exception&) {
            return; // reported when the scene is built
        }
        std::string shown = label->Shown();
        if (shown.empty()) return;
        TextStyle style = label->Style();
        style.color = {}; // colours are vertex colours: the glyphs are the same in any
        const bool known =
            std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.text == shown && t.style == style; });
        if (!known) texts.push_back({std::move(shown), style});
    }

    Assets& mAssets;
    std::set<std::string> mSeen;
};

} // namespace

void AddReader(std::string element, Reader reader) { Readers()[std::move(element)] = std::move(reader); }

std::function<bool()> Prepare(const AssetNode& scene) {
    Collector collected(Engine::Get().GetAssets());
    collected.Walk(scene);
    if (collected.pictures.empty() && collected.texts.empty()) return nullptr;
    return [pictures = std::move(collected.pictures), texts = std::move(collected.texts), nextPicture = size_t{0},
            nextText = size_t{0}]() mutable {
        auto* draw = DrawServices::Current();
        if (!draw) return false;
        const float scale = Engine::Get().GetUi().PixelsPerUnit();
        const auto started = Clock::now();
        // In a scripted run the frames must not depend on how busy the machine is: a step does a fixed amount.
        const bool byAmount = Engine::Get().GetClock().FollowsFrames();
        int pieces = 0;
        auto more = [&] {
            return pieces == 0 || (byAmount ? pieces < kPiecesPerScriptedStep : Clock::now() - started < kBudget);
        };
        // The pictures are asked for first: where a worker makes them, the glyphs are made meanwhile.
        SpriteStore& sprites = draw->Sprites();
        for (; nextPicture < pictures.size() && more(); ++pieces)
            sprites.Request(pictures[nextPicture++], scale);
        const GlyphAtlas& glyphs = draw->Glyphs();
        // On the clock a text may stop partway (the reels' symbols are colour glyphs of a millisecond or more each);
        // the next step goes on from the glyphs it made. A scripted run prepares whole texts, as its frames must not
        // depend on the machine.
        const auto overBudget = [&] { return !byAmount && Clock::now() - started >= kBudget; };
        while (nextText < texts.size() && more()) {
            const size_t before = glyphs.CachedCount();
            const bool whole =
                draw->Text().PrepareGlyphs(texts[nextText].text, texts[nextText].style, scale, overBudget);
            const size_t made = glyphs.CachedCount();
            pieces += 1 + static_cast<int>(made > before ? made - before : 0); // none when the atlas started over
            if (!whole) break;
            ++nextText;
        }
        return nextPicture < pictures.size() || nextText < texts.size() ||
               std::any_of(pictures.begin(), pictures.end(), [&](const auto& n) { return sprites.Waiting(n, scale); });
    };
}

} // namespace hv::scene_preparation
