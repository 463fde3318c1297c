#pragma once
// Tints, greys and fades every graphic beneath it that carries a UIColorControllerMaterialChild, without material
// copies: all of them draw with one shared material, and each graphic's vertices carry the controller's settings
// packed into two numbers for that material's shader. Controllers nest: one combines its own settings with those of
// the nearest controller above it (unless `ignoreParentGroups` is set).
//
//   <Object name="Card"><UIColorController saturation="0.2" tint="#FF000080"/>
//     <Object name="Art"><Image .../><UIColorControllerMaterialChild/></Object></Object>
//
// Contract: changing the fields from code rebuilds nothing; UpdateMeshes (also run when the controller is switched
// on) refreshes the controllers below whose settings changed and has their graphics rebuild their meshes.
#include "engine/Math.h"
#include "engine/Registry.h"
#include "ui/effects/UIMaterial.h"
#include <memory>
#include <optional>
#include <vector>

namespace hv {

class Graphic;

class UIColorController : public Component {
public:
    static constexpr int kPrecision = 128;
    static constexpr float kTintVisibleFrom = 0.01f;
    static constexpr float kFullSaturationFrom = 0.98f;

    struct Data {
        Color tint{1, 1, 1, 0};
        float saturation = 1;
        float alpha = 1;
        bool blocksRaycasts = true;
        bool NeedsUpdating(const Data& oldData) const;
        /// Combines this record (a controller's own) with `top` (its parent's final settings), in place.
        void Stack(const Data& top);
    };
    static void Describe(Class<UIColorController>& c);

    Color tint{1, 1, 1, 0};
    float saturation = 1;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
    std::vector<Ref<Graphic>> m_graphicList;
    std::vector<Ref<UIColorController>> m_childBcgs;
    Data m_lastData{{0, 0, 0, 0}, 0, 0, false};

    /// The one material of every controlled graphic, made by the first controller.
    static const std::shared_ptr<UIMaterial>& SharedMaterial();
    Data LocalData() const { return {tint, saturation, alpha, blocksRaycasts}; }
    Data FinalData();
    /// The nearest controller on an ancestor (never on the own object), looked up once.
    Ref<UIColorController> Parent();

    void UpdateMeshes();
    /// The packed settings every vertex of a controlled graphic carries.
    void ModifyMesh(std::vector<Vec2>& uv1);
    Vec2 PackedSettings();
    std::shared_ptr<UIMaterial> GetModifiedMaterial(const std::shared_ptr<UIMaterial>&) const {
        return SharedMaterial();
    }
    static float PackVec3ToFloat(float x, float y, float z, int precision);

    void OnCreated() override;
    void OnEnabled() override { UpdateMeshes(); }
    void OnDestroyed() override;

private:
    void Update(const Data& data);
    void RefreshBelow();
    Ref<UIColorController> m_parentCache;
    bool m_hasGottenParent = false;
};

} // namespace hv
