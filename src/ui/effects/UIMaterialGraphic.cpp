/*
 * Draws a graphic through a material by letting it render into a private list and recolouring the
 * triangles on their way to the real one. Of switches the source graphic off and returns the slot
 * that stands in for it. Draw then refreshes the packed settings if they are marked dirty, picks
 * the material and shades each captured vertex. Destroying the slot switches the source on again.
 */
#include "ui/effects/UIMaterialGraphic.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/draw/DrawList.h"
#include "engine/widgets/Image.h"
#include <vector>

namespace hv {

void UIMaterialGraphic::Describe(Class<UIMaterialGraphic>& c) { c.Extends<Graphic>(); }
HV_COMPONENT(UIMaterialGraphic);

Ref<UIMaterialGraphic> UIMaterialGraphic::Of(Graphic& graphic) {
    // One object can hold several slots, so the match is by source.
    for (auto& slot : graphic.Obj().GetAll<UIMaterialGraphic>())
        if (slot->source.Get() == &graphic) return slot;
    auto slot = graphic.Obj().Add<UIMaterialGraphic>();
    slot->source = Ref<Graphic>(&graphic);
    slot->raycastTarget = graphic.raycastTarget;
    graphic.SetEnabled(false);
    return slot;
}

Ref<UIMaterialGraphic> UIMaterialGraphic::On(const Object& o) {
    auto slots = o.GetAll<UIMaterialGraphic>();
    return slots.empty() ? nullptr : slots.front();
}

std::shared_ptr<UIMaterial> UIMaterialGraphic::CurrentMaterial() const {
    // A modifier that returns null falls back to `material`, so Draw can dereference the result.
    if (materialModifier)
        if (auto m = materialModifier()) return m;
    return material ? material : UIMaterial::DefaultMaterial();
}

void UIMaterialGraphic::MarkMeshDirty() {
    mMeshDirty = true;
    Engine::Get().GetWorld().MarkDirty();
}

void UIMaterialGraphic::Draw(DrawContext& ctx) {
    if (!source) return;
    if (mMeshDirty) {
        // Cleared before the modifier runs, so a MarkMeshDirty made inside it survives to the next
        // draw.
        mMeshDirty = false;
        mPacked = meshModifier ? meshModifier() : std::nullopt;
    }
    auto mat = CurrentMaterial();
    if (onRender) onRender(*mat);
    // Draw the graphic aside, then hand its triangles on through the material.
    DrawList aside;
    DrawContext asideCtx{aside, ctx.scale, ctx.heightPx, ctx.alpha, true};
    // A picture's pixels can only be greyed as a whole; shapes are greyed through their vertex colours alone.
    auto* image = dynamic_cast<Image*>(source.Get());
    if (image && image->sprite.Empty()) image = nullptr;
    bool wasGrey = image && image->desaturate;
    if (image) image->desaturate = wasGrey || mat->GreysPicture(mPacked);
    source->Draw(asideCtx);
    // The flag is the picture's own field, borrowed for this one draw.
    if (image) image->desaturate = wasGrey;
    const auto& vertices = aside.Vertices();
    const auto& indices = aside.Indices();
    std::vector<Vertex> shaded;
    std::vector<uint32_t> idx;
    for (const DrawBatch& b : aside.Batches()) {
        shaded.assign(vertices.begin() + b.firstVertex, vertices.begin() + b.firstVertex + b.vertexCount);
        for (Vertex& v : shaded) {
            // The lowest byte becomes the first component: 0xFF0000FF unpacks to {1, 0, 0, 1}.
            Color c{(v.rgba & 255) / 255.f, ((v.rgba >> 8) & 255) / 255.f, ((v.rgba >> 16) & 255) / 255.f,
                    ((v.rgba >> 24) & 255) / 255.f};
            v.rgba = mat->Shade(c, mPacked).Packed();
        }
        idx.assign(indices.begin() + b.firstIndex, indices.begin() + b.firstIndex + b.indexCount);
        ctx.list.AddTriangles(b.texture, shaded.data(), shaded.size(), idx.data(), idx.size());
    }
}

void UIMaterialGraphic::OnDestroyed() {
    if (source) source->SetEnabled(true);
}

} // namespace hv
