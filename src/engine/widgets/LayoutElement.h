#pragma once
/// Base of the components that place children or size their own object (layout groups, fitters, tables, grids).
///
/// Contract: layout runs once a frame, in the late step, and only when something on screen changed. It lays the
/// canvases out, asks every enabled element (deepest objects first) to Apply, and repeats while an element moved
/// something, at most kMaxPasses times, so nested groups settle in the same frame. Apply must change placements
/// only when they differ, so that a settled screen stays unchanged.
#include "engine/Registry.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

class LayoutElement : public Component {
public:
    static constexpr int kMaxPasses = 6;

    /// Places what this element places; answers whether anything changed.
    virtual bool Apply() = 0;
    /// The size this element would like for its object, if it has an opinion (groups: what their children need).
    virtual std::optional<Vec2> Preferred() const { return std::nullopt; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;

    /// Runs the layout now if it has not run this frame and something changed.
    static void RunPending();
    /// Runs the layout now whatever the frame.
    static void RunNow();
    /// What a parent should take as the size of `o`: an element's preference, a label's text, or its size now.
    static Vec2 PreferredSizeOf(const Object& o, float width = 0);
    /// Sets the object's size so that its laid-out size becomes `size` on the axes given, whatever its anchors.
    static bool SetLaidSize(Object& o, Vec2 size, bool x = true, bool y = true);
    /// Puts a child at `rect` (in its parent's space), pinned to the parent's top left; true if anything moved.
    static bool Place(Object& child, const Rect& parentRect, const Rect& rect);
};

} // namespace hv
