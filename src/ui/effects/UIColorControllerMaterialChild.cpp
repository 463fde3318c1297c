/*
 * Creation installs two callbacks on the graphic's UIMaterialGraphic slot, one choosing the
 * material and one supplying the packed settings. Both search for the controller on each call, so
 * the answer follows the current hierarchy.
 */
#include "ui/effects/UIColorControllerMaterialChild.h"
#include "engine/Ui.h"
#include "ui/effects/UIColorController.h"
#include "ui/effects/UIMaterialGraphic.h"

namespace hv {

void UIColorControllerMaterialChild::Describe(Class<UIColorControllerMaterialChild>& c) {
    c.Method("Refresh", &UIColorControllerMaterialChild::Refresh);
}
HV_COMPONENT(UIColorControllerMaterialChild);

Ref<UIColorController> UIColorControllerMaterialChild::Controller() const {
    return Obj().GetInParent<UIColorController>();
}

void UIColorControllerMaterialChild::OnCreated() {
    Ref<Graphic> graphic;
    // The slot is itself a Graphic and must not be taken for the picture; of several others, the
    // last one wins.
    for (auto& g : Obj().GetAll<Graphic>())
        if (!dynamic_cast<UIMaterialGraphic*>(g.Get())) graphic = g;
    if (!graphic) return;
    auto slot = UIMaterialGraphic::Of(*graphic);
    Ref<UIColorControllerMaterialChild> self(this);
    // Kept as the fallback for when this component or its controller is gone.
    auto own = slot->material;
    slot->materialModifier = [self, own]() -> std::shared_ptr<UIMaterial> {
        if (self)
            if (auto c = self->Controller()) return c->GetModifiedMaterial(own);
        return own;
    };
    slot->meshModifier = [self]() -> std::optional<Vec2> {
        if (!self) return std::nullopt;
        auto c = self->Controller();
        if (!c) return std::nullopt;
        // One element is enough, because ModifyMesh writes the same value to every vertex.
        std::vector<Vec2> uv(1);
        c->ModifyMesh(uv);
        return uv.front();
    };
    Refresh();
}

void UIColorControllerMaterialChild::Refresh() {
    if (auto slot = UIMaterialGraphic::On(Obj())) slot->MarkMeshDirty();
}

} // namespace hv
