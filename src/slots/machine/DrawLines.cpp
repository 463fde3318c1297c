/*
 * Turns a list of anchor objects into rotated, stretched sprites, one for each neighbouring pair.
 * Each pair is measured in the first anchor's own space, because the segment becomes that anchor's
 * child.
 */
#include "slots/machine/DrawLines.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void DrawLines::Describe(Class<DrawLines>& c) {
    c.Field("segmentTemplate", &DrawLines::segmentTemplate);
    c.Field("offsetValue", &DrawLines::offsetValue);
}
HV_COMPONENT(DrawLines);

void DrawLines::DrawSprite(std::vector<Ref<Object>> points, Color clor) {
    // Only the list is emptied here; segments drawn earlier stay under their anchors until those
    // are cleared.
    mSegments.clear();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // A missing anchor leaves out both segments that touch it, so the line shows a gap there.
        if (!points[i] || !points[i + 1]) continue;
        // The next point in the space of this one, whose origin is its centre.
        Vec2 next = points[i]->ToCanvas().Inverse().Apply(points[i + 1]->CanvasCenter());
        Vec2 centre = points[i]->ToCanvas().Inverse().Apply(points[i]->CanvasCenter());
        Vec2 d{next.x - centre.x, next.y - centre.y};
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        auto segment = Engine::Get().GetAssets().Instantiate(segmentTemplate, points[i]);
        if (auto image = segment->GetInChildren<Image>(true)) image->SetColor(clor);
        segment->SetPosition(centre);
        segment->SetRotation(std::atan2(d.y, d.x) * kDegreesPerRadian);
        // With the pivot at the left end, the surplus lies beyond the next point: a distance of
        // 100 and an offset of 2.7 give 105.4.
        segment->SetSize({length + offsetValue * 2, segment->Place().size.y});
        mSegments.push_back(segment);
    }
}

} // namespace hv
