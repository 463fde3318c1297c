#pragma once
// Moves its object along a path over `time` seconds with an ease-in-out sine, once, before its first frame. A path
// is an object of the scene named `pathName` whose children mark the points in order.
//
//   <Object name="CoinPath"><Object pos="-300 0"/><Object pos="0 200"/><Object pos="300 0"/></Object>
//   <Object name="Comet"><ParticleSystem .../><ParticleFollowPath pathName="CoinPath" time="2"/></Object>
#include "engine/Math.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class ParticleFollowPath : public Component {
public:
    static void Describe(Class<ParticleFollowPath>& c);
    std::string pathName;
    float time = 1;

    void OnFirstFrame() override;
    /// The path's points in canvas units (empty when there is no such path).
    std::vector<Vec2> PathPoints() const;
    /// The point a share `u` (0..1) of the way along the path's length.
    static Vec2 PointAlong(const std::vector<Vec2>& points, float u);

private:
    Task Follow();
};

} // namespace hv
