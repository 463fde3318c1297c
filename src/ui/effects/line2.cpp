#include "ui/effects/line2.h"
#include "engine/Log.h"
#include "engine/anim/LineRenderer.h"

namespace hv {

namespace {
constexpr float kSamePoint = 1e-5f;
constexpr float kEndSlack = 1e-4f; // sixty steps of 1/60 must still make a whole segment
bool Same(Vec2 a, Vec2 b) { return (a - b).Length() < kSamePoint; }
} // namespace

void line2::Describe(Class<line2>& c) {
    c.Field("m_pos1", &line2::m_pos1);
    c.Field("m_pos2", &line2::m_pos2);
    c.Field("m_pos3", &line2::m_pos3);
    c.Field("speed", &line2::speed);
}
HV_COMPONENT(line2);

void line2::OnFirstFrame() {
    points = {m_pos1, m_pos2, m_pos3};
    lr = Get<LineRenderer>();
    m_ori = m_cp = m_pos1;
    m_des = m_pos2;
    dist = (m_des - m_ori).Length();
    if (!lr) return;
    lr->SetPointCount(std::max<size_t>(lr->PointCount(), 3));
    lr->SetPoint(0, m_ori);
    lr->SetPoint(1, m_ori);
    lr->SetPoint(2, m_ori);
}

Vec2 line2::Grow(float share) {
    x = dist * std::min(share, 1.f);
    if (share >= 1 - kEndSlack) return m_des;
    Vec2 d = m_des - m_ori;
    float len = d.Length();
    return len > 0 ? m_ori + d * (x / len) : m_des;
}

bool line2::Finished() const { return m_des == m_pos3 && Same(m_cp, m_des); }

void line2::OnFrame() {
    if (!lr || speed <= 0 || Finished()) return;
    if (!Same(m_cp, m_des)) {
        float& share = m_des == m_pos2 ? counter : counter2;
        share += kStep / speed;
        m_cp = Grow(share);
        // Until the corner is reached the far end rides with the tip, so the line grows as one piece.
        if (m_des == m_pos2) lr->SetPoint(1, m_cp);
        lr->SetPoint(2, m_cp);
        return;
    }
    // The tip reached the corner: the second segment starts from it.
    m_ori = m_pos2;
    m_des = m_pos3;
    dist = (m_des - m_ori).Length();
    LogDebug("line", "dist={}", dist);
}

} // namespace hv
