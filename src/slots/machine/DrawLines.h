#pragma once
// Draws one payline as a chain of segments through anchor points: a segment from each point to the next, hung
// under the point it starts from (so that clearing the point's children removes it), turned towards the next
// point and as long as the distance plus a little overlap, so that the joints have no gaps.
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

    void DrawSprite(std::vector<Ref<Object>> points, Color clor);
    /// The segments of the last line, in order.
    const std::vector<Ref<Object>>& Segments() const { return mSegments; }

private:
    std::vector<Ref<Object>> mSegments;
};

} // namespace hv
