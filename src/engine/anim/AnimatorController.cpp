/*
 * Builds a controller from its XML tree and finds its parts by name. Parse hands the tree to a
 * Reader, which first declares parameters, clips and states, then fills in their details and adds
 * the transitions; on the way, names become indices into the controller's vectors. Errors go
 * through Fail, which the code counts on not to return, so a half-read controller does not get
 * out. Load keeps finished controllers by name and is what a template field ends up calling.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/Engine.h"
#include <algorithm>
#include <map>

namespace hv {

namespace {

constexpr std::string_view kAnyState = "*";

// A missing attribute and an empty one are both errors. The result refers into the node, so it is
// good only as long as the node is.
const std::string& Need(const AssetNode& n, ContextWithoutObjects& ctx, std::string_view attr) {
    auto* v = n.Attr(attr);
    if (!v || v->empty()) ctx.Fail("<" + n.element + "> needs " + std::string(attr));
    return *v;
}

// The fallback stands in for an absent attribute only; one that is present but empty still goes to
// the parser.
template <class T> T Optional(const AssetNode& n, ContextWithoutObjects& ctx, std::string_view attr, T fallback) {
    auto* v = n.Attr(attr);
    if (!v) return fallback;
    T out = fallback;
    FieldTraits<T>::Parse(*v, out, ctx);
    return out;
}

// Stops on a misspelled attribute, which would otherwise be ignored and leave its default in force
// without a word.
void CheckAttributes(const AssetNode& n, ContextWithoutObjects& ctx, std::initializer_list<std::string_view> known) {
    for (auto& [k, v] : n.attributes)
        if (std::find(known.begin(), known.end(), k) == known.end())
            ctx.Fail("<" + n.element + "> has no attribute '" + k + "'");
}

// Fills the controller it was given and keeps a reference to it, so that controller must outlive
// the reader.
class Reader {
public:
    explicit Reader(AnimatorController& c) : mC(c) {}

    void Read(const AssetNode& root) {
        ContextWithoutObjects rootCtx(root.Where());
        if (root.element != "AnimatorController")
            rootCtx.Fail("expected <AnimatorController>, found <" + root.element + ">");
        CheckAttributes(root, rootCtx, {"entry"});
        // Names first, so that states and transitions may come in any order.
        for (auto& n : root.children)
            Declare(n);
        for (auto& n : root.children)
            Fill(n);
        // Checked before the entry: without an entry attribute the index stays 0, the first state
        // declared, which needs a state to be there.
        if (mC.states.empty()) rootCtx.Fail("a controller needs at least one state");
        if (auto* entry = root.Attr("entry")) {
            mC.entry = mC.FindState(*entry);
            if (mC.entry < 0) rootCtx.Fail("no state '" + *entry + "' to enter");
        }
    }

private:
    // Gives each named part its place in its vector. Those positions are the indices that
    // conditions, transitions and states store, so the second pass must not reorder or add to
    // these vectors.
    void Declare(const AssetNode& n) {
        ContextWithoutObjects ctx(n.Where());
        if (n.element == "Bool" || n.element == "Trigger") {
            CheckAttributes(n, ctx, {"name", "value"});
            const auto& name = Need(n, ctx, "name");
            if (mC.FindParameter(name) >= 0) ctx.Fail("parameter '" + name + "' is declared twice");
            bool trigger = n.element == "Trigger";
            // The attribute check above covers bools and triggers together and lets a value
            // through, so triggers need this test of their own.
            if (trigger && n.Attr("value")) ctx.Fail("a trigger has no value");
            mC.parameters.push_back({name, trigger, Optional<bool>(n, ctx, "value", false)});
        } else if (n.element == "Clip") {
            const auto& name = Need(n, ctx, "name");
            for (auto& c : mC.clips)
                if (c.name == name) ctx.Fail("clip '" + name + "' is declared twice");
            mC.clips.emplace_back().name = name;
        } else if (n.element == "State") {
            const auto& name = Need(n, ctx, "name");
            // In a transition's from, the star means any state, so a state of that name could not
            // be told apart there.
            if (name == kAnyState) ctx.Fail("'*' is not a state name");
            if (mC.FindState(name) >= 0) ctx.Fail("state '" + name + "' is declared twice");
            mC.states.emplace_back().name = name;
        } else if (n.element != "Transition") {
            // A transition has no name to declare and passes through here untouched until Fill.
            ctx.Fail("unknown element <" + n.element + "> in a controller");
        }
    }

    // Bools and triggers were read whole by Declare, and unknown elements have failed there, so
    // neither needs a branch.
    void Fill(const AssetNode& n) {
        ContextWithoutObjects ctx(n.Where());
        if (n.element == "Clip") return FillClip(n, ctx);
        if (n.element == "State") return FillState(n, ctx);
        if (n.element == "Transition") return AddTransition(n, ctx);
    }

    void FillClip(const AssetNode& n, ContextWithoutObjects& ctx) {
        CheckAttributes(n, ctx, {"name", "duration"});
        // The loop is sure to set this: Declare added a clip for this very name and refused
        // duplicates.
        AnimationClip* clip = nullptr;
        for (auto& c : mC.clips)
            if (c.name == *n.Attr("name")) clip = &c;
        clip->duration = Optional<float>(n, ctx, "duration", 1.f);
        // Zero is allowed; the animator then counts the clip as fully played from the start.
        if (clip->duration < 0) ctx.Fail("a clip cannot last less than nothing");
        for (auto& t : n.children) {
            ContextWithoutObjects tc(t.Where());
            if (t.element != "Track") tc.Fail("a clip holds <Track> elements, not <" + t.element + ">");
            CheckAttributes(t, tc, {"target", "property", "curve", "from", "to"});
            AnimTrack track;
            track.target = Optional<std::string>(t, tc, "target", ".");
            FieldTraits<AnimProperty>::Parse(Need(t, tc, "property"), track.property, tc);
            track.curve = Optional<Curve>(t, tc, "curve", Curve());
            FieldTraits<AnimValue>::Parse(Need(t, tc, "from"), track.from, tc);
            FieldTraits<AnimValue>::Parse(Need(t, tc, "to"), track.to, tc);
            // Check returns the reason for a refusal, or nothing when the track will do, and it
            // needs the whole track filled in.
            if (auto why = AnimationClip::Check(track); !why.empty()) tc.Fail(why);
            clip->tracks.push_back(std::move(track));
        }
    }

    void FillState(const AssetNode& n, ContextWithoutObjects& ctx) {
        CheckAttributes(n, ctx, {"name", "clip", "speed", "loop", "reverse", "onEnter", "onExit"});
        // Declare has added this state, so the index is not -1, and the reference stays good
        // because no state is added during this pass.
        auto& s = mC.states[static_cast<size_t>(mC.FindState(*n.Attr("name")))];
        if (auto* clip = n.Attr("clip")) {
            for (size_t i = 0; i < mC.clips.size(); ++i)
                if (mC.clips[i].name == *clip) s.clip = static_cast<int>(i);
            // The index is still -1 when no clip matched. A state with no clip attribute keeps
            // that -1 too and simply shows nothing.
            if (s.clip < 0) ctx.Fail("no clip '" + *clip + "'");
        }
        s.speed = Optional<float>(n, ctx, "speed", 1.f);
        // At speed 0 a clip would not reach its exit time, and below 0 its time would run back
        // past the start.
        if (s.speed <= 0) ctx.Fail("a state's speed must be above 0 (reverse=\"true\" plays backwards)");
        s.loop = Optional<bool>(n, ctx, "loop", false);
        s.reverse = Optional<bool>(n, ctx, "reverse", false);
        if (auto* b = n.Attr("onEnter")) s.onEnter = Bindings(*b, ctx);
        if (auto* b = n.Attr("onExit")) s.onExit = Bindings(*b, ctx);
    }

    // Reads a list such as "PopupHelper.Shown; PopupHelper.Opened;" into two bindings, in order;
    // the empty part after the last semicolon is skipped. Class and method are looked up here, so
    // a wrong name fails at load time and the animator needs no lookup when it calls.
    std::vector<AnimatorController::Binding> Bindings(std::string_view text, ContextWithoutObjects& ctx) {
        std::vector<AnimatorController::Binding> out;
        for (auto part : fields::Split(text, ';')) {
            part = fields::Trim(part);
            if (part.empty()) continue;
            auto dot = part.find('.');
            if (dot == std::string_view::npos)
                ctx.Fail("a state callback reads 'Class.Method': '" + std::string(part) + "'");
            // The first dot divides the text, so "A.B.C" means class "A" and method "B.C".
            std::string cls(part.substr(0, dot)), method(part.substr(dot + 1));
            const ClassInfo* info = Registry::Find(cls);
            if (!info) ctx.Fail("unknown class '" + cls + "' in a state callback");
            const ClassInfo::MethodInfo* m = info->FindMethod(method);
            if (!m) {
                // NOLINTNEXTLINE(performance-inefficient-string-concatenation): only on the error path
                ctx.Fail("class '" + cls + "' has no bindable method '" + method + "'");
            }
            out.push_back({info, m, std::string(part)});
        }
        return out;
    }

    void AddTransition(const AssetNode& n, ContextWithoutObjects& ctx) {
        CheckAttributes(n, ctx, {"from", "to", "when", "exit"});
        AnimatorController::Transition t;
        const auto& from = Need(n, ctx, "from");
        // For the star, from keeps its default of -1, which Holds and the sorting in Parse take as
        // any state.
        if (from != kAnyState) {
            t.from = mC.FindState(from);
            if (t.from < 0) ctx.Fail("no state '" + from + "' to leave");
        }
        const auto& to = Need(n, ctx, "to");
        t.to = mC.FindState(to);
        if (t.to < 0) ctx.Fail("no state '" + to + "' to enter");
        // With when="on !instant" the conditions become on = true and instant = false. Repeated
        // spaces give empty words, which are skipped.
        if (auto* when = n.Attr("when"))
            for (auto word : fields::Split(*when, ' ')) {
                word = fields::Trim(word);
                if (word.empty()) continue;
                bool negated = word.starts_with('!');
                // A lone "!" leaves an empty word, which matches no parameter because Need refuses
                // empty names, so it fails below.
                if (negated) word.remove_prefix(1);
                int p = mC.FindParameter(word);
                if (p < 0) ctx.Fail("no parameter '" + std::string(word) + "'");
                if (negated && mC.parameters[static_cast<size_t>(p)].trigger)
                    ctx.Fail("a trigger cannot be negated: '!" + std::string(word) + "'");
                t.conditions.push_back({p, !negated});
            }
        t.exitTime = Optional<float>(n, ctx, "exit", -1.f);
        // An exit of 0 passes and holds as soon as the state is entered; a negative one counts as
        // none.
        if (t.conditions.empty() && t.exitTime < 0)
            ctx.Fail("a transition needs a condition or an exit time, or it would never let go");
        mC.transitions.push_back(std::move(t));
    }

    AnimatorController& mC;
};

// The transparent std::less<> lets Load search with a string_view without building a string first.
struct Cache {
    const Assets* assets = nullptr;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> byName;
};

} // namespace

// The partition is stable, so file order survives within each group: A to B, * to C, B to A, * to
// D becomes * to C, * to D, A to B, B to A. Moving transitions is harmless because no index to one
// is stored.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const AssetNode& node) {
    auto c = std::make_shared<AnimatorController>();
    c->source = node.Where();
    Reader(*c).Read(node);
    // Any-state transitions go first: they are what lets a flag interrupt whatever is playing.
    std::stable_partition(c->transitions.begin(), c->transitions.end(), [](auto& t) { return t.from < 0; });
    return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::ParseText(std::string_view xml, const std::string& file) {
    return Parse(*Assets::ParseText(xml, file));
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    static Cache cache;
    Assets& assets = Engine::Get().GetAssets();
    // Controllers belong to one Assets object; when the engine has a different one, the old
    // entries are dropped.
    if (cache.assets != &assets) cache = Cache{&assets, {}};
    if (auto it = cache.byName.find(name); it != cache.byName.end()) return it->second;
    // If this throws, nothing has been stored, so the next Load of the name tries again.
    auto c = Parse(*assets.Config(name));
    cache.byName.emplace(std::string(name), c);
    return c;
}

// The same index serves an animator's own list of values; -1 means no such parameter.
int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

// Empty text clears the field. A failed load is passed on through ctx, with the asset's own
// message included, and leaves the field as it was.
void FieldTraits<std::shared_ptr<const AnimatorController>>::Parse(std::string_view t,
                                                                   std::shared_ptr<const AnimatorController>& out,
                                                                   FieldContext& ctx) {
    t = fields::Trim(t);
    if (t.empty()) {
        out.reset();
        return;
    }
    try {
        out = AnimatorController::Load(t);
    } catch (const AssetError& e) {
        ctx.Fail("animator controller '" + std::string(t) + "': " + e.what());
    }
}

} // namespace hv
