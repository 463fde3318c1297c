#pragma once
/// The older list layout: children in cells of `cellWidth` x `cellHeight` from the object's top left, `maxPerLine`
/// to a line (0: one line), along rows (Horizontal) or columns (Vertical). Each child keeps its size, centred in
/// its cell. Placing is deferred (see ListLayout).
#include "engine/widgets/ListLayout.h"

namespace hv {

enum class Arrangement : uint8_t { Horizontal, Vertical };
HV_ENUM_NAMES(Arrangement, Horizontal, Vertical)

class Grid final : public ListLayout {
public:
    static void Describe(Class<Grid>& c);

    Arrangement arrangement = Arrangement::Horizontal;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;

    std::optional<Vec2> Preferred() const override;

private:
    bool PlaceChildren(const Rect& own, const std::vector<Ref<Object>>& kids) override;
};

} // namespace hv
