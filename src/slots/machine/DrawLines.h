#pragma once
// Draws one payline as a chain of segments through anchor points: a segment from each point to the next, turned
// towards it and as long as the distance plus a little overlap, so that the joints have no gaps. Segments hang
// under `layer` when one is set (above all reels, so that no reel covers a line), else under the point they start
// from (so that clearing the point's children removes them).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class DrawLines final : public Component {
public:
    static void Describe(Class<DrawLines>& c);

    /// A sprite whose pivot lies at its left end.
    std::string segmentTemplate = "slots/PaylineSegment";
    float offsetValue = 2.7f;
    Ref<Object> layer;

    void DrawSprite(std::vector<Ref<Object>> points, Color clor);
    /// Removes every segment drawn under the layer.
    void Clear();
    /// The segments of the last line, in order.
    const std::vector<Ref<Object>>& Segments() const { return mSegments; }

private:
    std::vector<Ref<Object>> mSegments;
    std::vector<Ref<Object>> mDrawn; // under the layer, since the last Clear
};

} // namespace hv
