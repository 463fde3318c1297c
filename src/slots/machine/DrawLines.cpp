#include "slots/machine/DrawLines.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/widgets/Image.h"
#include <cmath>

namespace hv {

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}

void DrawLines::Describe(Class<DrawLines>& c) {
    c.Field("segmentTemplate", &DrawLines::segmentTemplate);
    c.Field("offsetValue", &DrawLines::offsetValue);
    c.Field("layer", &DrawLines::layer);
}
HV_COMPONENT(DrawLines);

void DrawLines::DrawSprite(std::vector<Ref<Object>> points, Color clor) {
    mSegments.clear();
    // The points' places are those of the last layout; bring it up to date first.
    Engine::Get().GetUi().Layout();
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (!points[i] || !points[i + 1]) continue;
        Ref<Object> parent = layer ? layer : points[i];
        // Both points in the space of the segment's parent.
        Affine toParent = parent->ToCanvas().Inverse();
        Vec2 centre = toParent.Apply(points[i]->CanvasCenter());
        Vec2 next = toParent.Apply(points[i + 1]->CanvasCenter());
        Vec2 d{next.x - centre.x, next.y - centre.y};
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        auto segment = Engine::Get().GetAssets().Instantiate(segmentTemplate, parent);
        if (layer) mDrawn.push_back(segment);
        if (auto image = segment->GetInChildren<Image>(true)) image->SetColor(clor);
        segment->SetPosition(centre);
        segment->SetRotation(std::atan2(d.y, d.x) * kDegreesPerRadian);
        segment->SetSize({length + offsetValue * 2, segment->Place().size.y});
        mSegments.push_back(segment);
    }
}

void DrawLines::Clear() {
    for (auto& segment : mDrawn)
        DestroyNow(segment);
    mDrawn.clear();
    mSegments.clear();
}

} // namespace hv
