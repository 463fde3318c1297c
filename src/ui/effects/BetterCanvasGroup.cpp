/*
 * Gives the governed pictures private material copies at creation and afterwards only writes
 * values into those copies. The pictures are picked once, in OnCreated, so one added later is not
 * coloured by this group. SetColorsOfChildren pushes the current fields into the copies and brings
 * the raycast setting in line; with `usingWui` on, a hook on the picture's material slot repeats
 * the colour writes at drawing time. OnDestroyed takes the copies out again.
 */
#include "ui/effects/BetterCanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/widgets/Image.h"
#include "ui/effects/UIMaterialGraphic.h"
#include <algorithm>

namespace hv {

namespace {
constexpr const char* kEffectAmount = "_EffectAmount";
constexpr const char* kColor = "_Color";
} // namespace

void BetterCanvasGroup::Describe(Class<BetterCanvasGroup>& c) {
    c.Field("usingWui", &BetterCanvasGroup::usingWui);
    c.Field("tint", &BetterCanvasGroup::tint);
    c.Field("saturation", &BetterCanvasGroup::saturation);
    c.Field("alpha", &BetterCanvasGroup::alpha);
    c.Field("blocksRaycasts", &BetterCanvasGroup::blocksRaycasts);
    c.Field("ignoreParentGroups", &BetterCanvasGroup::ignoreParentGroups);
    c.Method("SetColorsOfChildren", &BetterCanvasGroup::SetColorsOfChildren);
}
HV_COMPONENT(BetterCanvasGroup);

// Lists the picture on this object first, then those below. Only a picture's own object is checked
// for an ignoring group, so such a group on an object in between does not exclude the pictures
// under it.
std::vector<Ref<Image>> BetterCanvasGroup::Governed() const {
    std::vector<Ref<Image>> out;
    if (auto own = Get<Image>()) out.push_back(own);
    std::vector<Ref<Image>> below;
    Obj().GetAllInChildren<Image>(below, true);
    for (auto& image : below) {
        if (image.Get() == Get<Image>().Get()) continue; // already first
        auto group = image->Obj().Get<BetterCanvasGroup>();
        if (group && group->ignoreParentGroups && group.Get() != this) continue;
        out.push_back(image);
    }
    return out;
}

std::vector<Ref<Image>> BetterCanvasGroup::GetOwnedUI2DSprites(const std::vector<Ref<Image>>&) const {
    return Governed();
}
std::vector<Ref<Image>> BetterCanvasGroup::GetOwnedImages(const std::vector<Ref<Image>>&) const { return Governed(); }

void BetterCanvasGroup::OnCreated() {
    // `usingWui` decides which of the two lists is filled, and OnDestroyed reads the flag again to
    // find it, so it must not change in between.
    auto& governed = usingWui ? _spritesInChildren : _imagesInChildren;
    governed = usingWui ? GetOwnedUI2DSprites({}) : GetOwnedImages({});
    _imageMatsInChildren.clear();
    for (auto& image : governed) {
        auto slot = UIMaterialGraphic::Of(*image);
        // Writing into a copy keeps the tint away from other pictures that share the same
        // material.
        auto copy = slot->CurrentMaterial()->Copy();
        copy->shader = UIMaterial::Shader::Desaturate;
        slot->material = copy;
        if (usingWui)
            slot->onRender = [self = Ref<BetterCanvasGroup>(this)](UIMaterial& m) {
                if (self) self->OnRender(m);
            };
        _imageMatsInChildren.push_back(copy);
    }
}

void BetterCanvasGroup::OnEnabled() { SetColorsOfChildren(); }

void BetterCanvasGroup::OnRender(UIMaterial& mat) const {
    mat.SetFloat(kEffectAmount, 1 - saturation);
    mat.SetColor(kColor, tint);
}

void BetterCanvasGroup::SetColorsOfChildren() {
    // The alpha of `tint` is overwritten here: a tint of (1, 1, 1, 0) with `alpha` 0.8 is written
    // as (1, 1, 1, 0.8). OnRender relies on this having run.
    tint.a = alpha;
    ApplyRaycastFilter();
    for (auto& m : _imageMatsInChildren) {
        if (!usingWui) {
            LogDebug("tint", "Setting saturation of child to {}", 1 - saturation);
            LogDebug("tint", "Setting tint of child to RGBA({}, {}, {}, {})", tint.r, tint.g, tint.b, tint.a);
        }
        // The effect is the reverse of saturation: 1 gives 0, 0.25 gives 0.75.
        m->SetFloat(kEffectAmount, 1 - saturation);
        m->SetColor(kColor, tint);
    }
    Engine::Get().GetWorld().MarkDirty();
}

void BetterCanvasGroup::ApplyRaycastFilter() {
    auto group = Get<CanvasGroup>();
    // A CanvasGroup is added only when hits must be let through; with none present and blocking
    // wanted, there is nothing to change.
    if (!group && blocksRaycasts) return;
    if (!group) group = Obj().Add<CanvasGroup>();
    if (group->blocksRaycasts == blocksRaycasts) return;
    group->blocksRaycasts = blocksRaycasts;
    Engine::Get().GetWorld().MarkDirty();
}

void BetterCanvasGroup::OnDestroyed() {
    // Only slots that still hold one of this group's copies are reset, so a material that
    // something else has assigned since stays in place.
    for (auto& image : usingWui ? _spritesInChildren : _imagesInChildren)
        if (image)
            if (auto slot = UIMaterialGraphic::Of(*image);
                slot->material && std::find(_imageMatsInChildren.begin(), _imageMatsInChildren.end(), slot->material) !=
                                      _imageMatsInChildren.end())
                slot->material = UIMaterial::DefaultMaterial();
    _imageMatsInChildren.clear();
}

} // namespace hv
