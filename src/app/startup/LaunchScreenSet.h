#pragma once
// One launch-screen layout of the launch and splash scenes: the object holding it (inactive until chosen), the
// object of its intro video (may be absent) and the orientation forced while it shows. In a scene it is one field:
//   slotScreen="#slotLayout #slotVideo landscape"     (parent, video or "-", portrait|landscape)
#include "app/startup/StartupNeighbours.h"
#include "engine/Registry.h"

namespace hv {

struct LaunchScreenSet {
    Ref<Object> parent;
    Ref<Object> videoPlayer;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool set = false; // false: the field was left empty in the scene

    /// Forces the orientation and shows the layout; false when it has no parent (then nothing changes).
    bool Show() const;
    /// True when the layout has no video or its video has ended.
    bool VideoCompleted() const;
};

/// True when there is no video object or its video has ended (through the media hook, else the stand-in clip).
bool IntroEnded(const Ref<Object>& player);

template <> struct FieldTraits<LaunchScreenSet> {
    static void Parse(std::string_view text, LaunchScreenSet& out, FieldContext& ctx);
};

} // namespace hv
