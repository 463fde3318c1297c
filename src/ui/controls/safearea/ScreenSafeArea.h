#pragma once
// Where the device hides nothing: the safe area in screen pixels, origin at the lower left, and the screen's size.
// A desktop window hides nothing, so by default the safe area is the whole screen; a source can stand in for a
// phone's cut-outs and rounded corners (the gallery does, to show the panels moving).
#include "engine/Math.h"
#include <functional>
#include <optional>

namespace hv {

class ScreenSafeArea {
public:
    using Source = std::function<Rect(Vec2i screen)>;
    static Vec2i ScreenSize();
    static Rect Get();
    /// The safe area when it is no longer `last`, which a panel showed; nothing when it is the same.
    static std::optional<Rect> ChangedFrom(const Rect& last);
    /// Null goes back to the whole screen.
    static void SetSource(Source source);
};

} // namespace hv
