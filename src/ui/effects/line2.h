#pragma once
// Draws the LineRenderer on its object as a line that grows: from `m_pos1` the tip runs to `m_pos2`, then on from
// there to `m_pos3`, a 0.1 / `speed` share of a segment each frame (60 frames a segment at the default speed).
// The corner stays at `m_pos2` while the second segment grows. Points are in the object's own space.
#include "engine/Math.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

class LineRenderer;

class line2 : public Component {
public:
    static constexpr float kStep = 0.1f;
    static void Describe(Class<line2>& c);

    Vec2 m_pos1, m_pos2, m_pos3;
    float speed = 6;
    Ref<LineRenderer> lr;
    Vec2 m_ori, m_des, m_cp;
    std::vector<Vec2> points;
    float dist = 0;
    float counter = 0;
    float x = 0;
    float counter2 = 0;

    void OnFirstFrame() override;
    void OnFrame() override;
    bool Finished() const;

private:
    Vec2 Grow(float share);
};

} // namespace hv
