#pragma once
/// The older list layout: children in cells of `cellWidth` x `cellHeight` from the object's top left, `maxPerLine`
/// to a line (0: one line), along rows (Horizontal) or columns (Vertical). Each child keeps its size, centred in
/// its cell.
///
/// Contract: placing is deferred. Reposition() asks for it and it happens in this frame's layout pass (so any
/// number of children may be added first); onReposition fires after it. It also happens once when first shown.
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/Sorting.h"

namespace hv {

enum class Arrangement : uint8_t { Horizontal, Vertical };
HV_ENUM_NAMES(Arrangement, Horizontal, Vertical)

class Grid final : public LayoutElement {
public:
    static void Describe(Class<Grid>& c);

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    Sorting sorting = Sorting::None;
    bool hideInactive = true;
    bool repositionNow = true;
    Event<> onReposition;

    void Reposition();
    bool Apply() override;
    std::optional<Vec2> Preferred() const override;
};

} // namespace hv
