#pragma once
// The material slot of a picture or a text: it takes over drawing the graphic on its object and draws it through a
// material, so that groups can grey, tint and fade what lies below them. The graphic itself is switched off (it
// keeps its fields, colours and looks) and this component draws it and takes its pointer hits.
//
// Contract: Of(graphic) gives a graphic its slot, made once. The slot's mesh data (the packed settings of a colour
// controller) is computed again only when MarkMeshDirty is called, as a mesh is rebuilt; `onRender` runs before
// every draw with the material it is about to use.
#include "engine/Ui.h"
#include "ui/effects/UIMaterial.h"
#include <functional>
#include <memory>
#include <optional>

namespace hv {

class UIMaterialGraphic : public Graphic {
public:
    static void Describe(Class<UIMaterialGraphic>& c);

    Ref<Graphic> source;
    std::shared_ptr<UIMaterial> material = UIMaterial::DefaultMaterial();
    /// Asked for the material at each draw, when set (a material modifier); else `material` is used.
    std::function<std::shared_ptr<UIMaterial>()> materialModifier;
    /// Fills the packed settings every vertex carries (a mesh modifier); nothing leaves the mesh as it is.
    std::function<std::optional<Vec2>()> meshModifier;
    std::function<void(UIMaterial&)> onRender;

    /// The slot of this graphic, made on first use.
    static Ref<UIMaterialGraphic> Of(Graphic& graphic);
    /// The graphic that draws `o`'s first picture or text through a slot, if it has one.
    static Ref<UIMaterialGraphic> On(const Object& o);
    std::shared_ptr<UIMaterial> CurrentMaterial() const;
    void MarkMeshDirty();
    std::optional<Vec2> Packed() const { return mPacked; }

    void Draw(DrawContext& ctx) override;
    void OnDestroyed() override;

private:
    std::optional<Vec2> mPacked;
    bool mMeshDirty = true;
};

} // namespace hv
