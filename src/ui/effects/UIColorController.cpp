/*
 * Settings flow down from outer controllers to inner ones: FinalData stacks a controller's own
 * values with its parent's, and PackedSettings turns the result into two floats. UpdateMeshes
 * compares that result with `m_lastData` and, on a change, refreshes the controllers below and
 * marks the graphics dirty. The packed values are read through ModifyMesh.
 */
#include "ui/effects/UIColorController.h"
#include "engine/Engine.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "ui/effects/UIMaterialGraphic.h"
#include <cmath>

namespace hv {

void UIColorController::Describe(Class<UIColorController>& c) {
    c.Field("tint", &UIColorController::tint);
    c.Field("saturation", &UIColorController::saturation);
    c.Field("alpha", &UIColorController::alpha);
    c.Field("blocksRaycasts", &UIColorController::blocksRaycasts);
    c.Field("ignoreParentGroups", &UIColorController::ignoreParentGroups);
    c.Method("UpdateMeshes", &UIColorController::UpdateMeshes);
}
HV_COMPONENT(UIColorController);

bool UIColorController::Data::NeedsUpdating(const Data& o) const {
    return !(Approximately(saturation, o.saturation) && Approximately(alpha, o.alpha) &&
             Approximately(tint.a, o.tint.a) && Approximately(tint.r, o.tint.r) && Approximately(tint.b, o.tint.b) &&
             Approximately(tint.g, o.tint.g) && blocksRaycasts == o.blocksRaycasts);
}

void UIColorController::Data::Stack(const Data& top) {
    float s = tint.a + top.tint.a;
    // With both strengths near zero the division below would break down, so the colours are
    // averaged and the strength is set to 0.
    if (s < 0.001f) {
        tint = {LerpUnclamped(tint.r, top.tint.r, 0.5f), LerpUnclamped(tint.g, top.tint.g, 0.5f),
                LerpUnclamped(tint.b, top.tint.b, 0.5f), 0};
    } else {
        // Each colour counts by its strength: own 0.25 under a parent's 0.75 gives f = 0.75, so
        // three quarters of the parent's colour, at strength 0.75.
        float f = top.tint.a / s;
        tint = {LerpUnclamped(tint.r, top.tint.r, f), LerpUnclamped(tint.g, top.tint.g, f),
                LerpUnclamped(tint.b, top.tint.b, f), std::max(tint.a, top.tint.a)};
    }
    // Saturation and opacity multiply, so 0.5 under 0.5 gives 0.25, while raycasts are blocked if
    // either level blocks them.
    saturation *= top.saturation;
    alpha *= top.alpha;
    blocksRaycasts = blocksRaycasts || top.blocksRaycasts;
}

const std::shared_ptr<UIMaterial>& UIColorController::SharedMaterial() {
    static const std::shared_ptr<UIMaterial> material = [] {
        // A copy, made once on first use, so that the shader change does not reach the default
        // material.
        auto m = UIMaterial::DefaultMaterial()->Copy();
        m->shader = UIMaterial::Shader::PackedSettings;
        m->name = "BCG (" + m->name + ")";
        return m;
    }();
    return material;
}

void UIColorController::OnCreated() { SharedMaterial(); }

Ref<UIColorController> UIColorController::Parent() {
    // The flag remembers a search that found nothing as well. A controller moved to another parent
    // afterwards keeps its first answer.
    if (!m_hasGottenParent) {
        m_hasGottenParent = true;
        if (auto up = Obj().Parent()) m_parentCache = up->GetInParent<UIColorController>();
    }
    return m_parentCache;
}

UIColorController::Data UIColorController::FinalData() {
    Data d = LocalData();
    if (ignoreParentGroups) return d;
    // Recurses upwards until a controller has no parent or ignores its parent groups.
    if (auto p = Parent()) d.Stack(p->FinalData());
    return d;
}

float UIColorController::PackVec3ToFloat(float x, float y, float z, int precision) {
    float p = static_cast<float>(precision);
    // Each value becomes a whole digit in base `precision`. At 128, (1, 0.5, 0) gives 127, 63 and
    // 0, packed as 127 * 16384 + 63 * 128 = 2088832. The largest result, 2097151, is below 2^24,
    // so a float holds it exactly. Inputs must lie in 0..1, or a digit spills into its neighbour.
    float xi = std::floor(x * (p - 1)), yi = std::floor(y * (p - 1)), zi = std::floor(z * (p - 1));
    return zi + (xi * p * p + yi * p);
}

Vec2 UIColorController::PackedSettings() {
    Data data = FinalData();
    Color c = data.tint.a > kTintVisibleFrom ? data.tint : Color{1, 1, 1, 0};
    // Rounding down would turn 0.98 into 124 of 127 and leave a trace of grey; near-full
    // saturation is therefore packed as exactly 1.
    float s = data.saturation < kFullSaturationFrom ? data.saturation : 1.f;
    return {PackVec3ToFloat(c.r, c.g, c.b, kPrecision), PackVec3ToFloat(c.a, data.alpha, s, kPrecision)};
}

void UIColorController::ModifyMesh(std::vector<Vec2>& uv1) {
    Vec2 packed = PackedSettings();
    for (auto& uv : uv1)
        uv = packed;
}

void UIColorController::UpdateMeshes() { Update(FinalData()); }

void UIColorController::Update(const Data& data) {
    // `m_lastData` starts with zeros and false, so a controller with default settings counts as
    // changed on its first update.
    if (!data.NeedsUpdating(m_lastData)) return;
    m_lastData = data;
    // A CanvasGroup is added only when raycasts must pass through; an existing one is set either
    // way, from the controller's own field.
    if (auto group = Get<CanvasGroup>(); group || !blocksRaycasts) {
        if (!group) group = Obj().Add<CanvasGroup>();
        group->blocksRaycasts = blocksRaycasts;
    }
    RefreshBelow();
}

void UIColorController::RefreshBelow() {
    m_childBcgs.clear();
    Obj().GetAllInChildren<UIColorController>(m_childBcgs);
    // Each child works out its own final settings and goes further down only if they changed. The
    // list includes this controller, hence the test.
    for (auto& child : m_childBcgs)
        if (child && child.Get() != this) child->Update(child->FinalData());
    m_graphicList.clear();
    Obj().GetAllInChildren<Graphic>(m_graphicList);
    for (auto& g : m_graphicList)
        if (auto* slot = dynamic_cast<UIMaterialGraphic*>(g.Get())) slot->MarkMeshDirty();
    Engine::Get().GetWorld().MarkDirty();
}

void UIColorController::OnDestroyed() { RefreshBelow(); }

} // namespace hv
