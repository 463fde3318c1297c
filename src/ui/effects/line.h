#pragma once
// Puts the middle vertex of the LineRenderer on its object at `m_pos2` before the first frame: a bent line whose
// ends the scene sets. Points are in the object's own space.
#include "engine/Math.h"
#include "engine/Registry.h"
#include <vector>

namespace hv {

class LineRenderer;

class line : public Component {
public:
    static void Describe(Class<line>& c);
    Vec2 m_pos1, m_pos2, m_pos3;
    float counter = 0;
    float speed = 2;
    Ref<LineRenderer> lr;
    std::vector<Vec2> positions;
    void OnFirstFrame() override;
};

} // namespace hv
