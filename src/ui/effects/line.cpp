/*
 * Collects the three configured points once, before the first frame, and leaves the drawing alone
 * when the object has no LineRenderer.
 */
#include "ui/effects/line.h"
#include "engine/anim/LineRenderer.h"

namespace hv {

void line::Describe(Class<line>& c) {
    c.Field("m_pos1", &line::m_pos1);
    c.Field("m_pos2", &line::m_pos2);
    c.Field("m_pos3", &line::m_pos3);
    c.Field("speed", &line::speed);
}
HV_COMPONENT(line);

void line::OnFirstFrame() {
    positions = {m_pos1, m_pos2, m_pos3};
    lr = Get<LineRenderer>();
    if (lr) lr->SetPoint(1, m_pos2);
}

} // namespace hv
