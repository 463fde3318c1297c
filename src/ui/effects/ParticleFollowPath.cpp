/*
 * Moves its object along the line through the children of a named path object, taken in child
 * order. Follow turns elapsed time into an eased share of the way, PointAlong turns that share
 * into a point by distance, and the object is placed there each frame until the time is up.
 */
#include "ui/effects/ParticleFollowPath.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <cmath>
#include <numbers>

namespace hv {

void ParticleFollowPath::Describe(Class<ParticleFollowPath>& c) {
    c.Field("pathName", &ParticleFollowPath::pathName);
    c.Field("time", &ParticleFollowPath::time);
}
HV_COMPONENT(ParticleFollowPath);

std::vector<Vec2> ParticleFollowPath::PathPoints() const {
    std::vector<Vec2> points;
    auto path = Engine::Get().GetWorld().FindAnywhere(pathName);
    if (!path) return points;
    for (auto& child : path->Children())
        points.push_back(CanvasPositionOf(*child));
    return points;
}

// Measures by length, not by number of points, so long and short segments are crossed at the same
// pace. For (0,0), (3,0), (3,1) the total is 4: a share of 0.5 leaves 2 and gives (2,0), while
// 0.875 leaves 3.5, passes the first segment and gives (3,0.5).
Vec2 ParticleFollowPath::PointAlong(const std::vector<Vec2>& points, float u) {
    if (points.empty()) return {};
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += (points[i] - points[i - 1]).Length();
    float left = std::clamp(u, 0.f, 1.f) * total;
    for (size_t i = 1; i < points.size(); ++i) {
        float len = (points[i] - points[i - 1]).Length();
        // Two equal neighbouring points make a segment of length 0, which is skipped to avoid
        // dividing by it.
        if (left <= len && len > 0) return Lerp(points[i - 1], points[i], left / len);
        left -= len;
    }
    // Reached with a single point, or when rounding leaves a remainder after the last segment.
    return points.back();
}

void ParticleFollowPath::OnFirstFrame() {
    if (PathPoints().empty()) return;
    Start(Follow(), "follow");
}

Task ParticleFollowPath::Follow() {
    float t = 0;
    while (true) {
        // Read afresh each frame: the first frame comes before the first layout, and screens resize.
        auto points = PathPoints();
        // A `time` of zero or less puts the object at the end of the path at once.
        float u = time > 0 ? std::min(t / time, 1.f) : 1.f;
        float eased = 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * u); // ease in and out, sine
        PlaceAtCanvas(Obj(), PointAlong(points, eased));
        // Tested after placing, so the end point itself is still shown.
        if (u >= 1) co_return;
        co_await NextFrame();
        t += Engine::Get().GetClock().Delta();
    }
}

} // namespace hv
