#pragma once
// Tints, greys and fades every picture beneath it together, and decides whether the container takes pointer hits.
// When created it gives each governed picture its own copy of its material and from then on writes two properties
// into the copies: "_EffectAmount" = 1 − saturation and "_Color" = tint with its alpha replaced by `alpha`.
//
//   <Object name="LockedTile"><BetterCanvasGroup saturation="0" tint="#FFFFFF00" alpha="0.8"/> ... </Object>
//
// Contract:
// - The colouring runs when the group is switched on and when SetColorsOfChildren is called (an animation that
//   changes the fields calls it). In the default mode the pictures' render hook also writes tint and saturation
//   before every draw, so those two show at the next redraw; a change of alpha waits for the next colouring.
// - A picture on an object whose own tint group has `ignoreParentGroups` set is left to that group.
// - With `blocksRaycasts` off, taps go through the container and everything below it.
#include "engine/Math.h"
#include "engine/Registry.h"
#include "ui/effects/UIMaterial.h"
#include <memory>
#include <vector>

namespace hv {

class Image;

class BetterCanvasGroup : public Component {
public:
    static void Describe(Class<BetterCanvasGroup>& c);

    std::vector<Ref<Image>> _imagesInChildren;
    std::vector<Ref<Image>> _spritesInChildren;
    std::vector<std::shared_ptr<UIMaterial>> _imageMatsInChildren;
    bool usingWui = true;
    Color tint{1, 1, 1, 0};
    float saturation = 1;
    float alpha = 1;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    const std::vector<Ref<Image>>& imagesInChildren() const { return _imagesInChildren; }
    const std::vector<Ref<Image>>& spritesInChildren() const { return _spritesInChildren; }
    const std::vector<std::shared_ptr<UIMaterial>>& imageMatsInChildren() const { return _imageMatsInChildren; }

    std::vector<Ref<Image>> GetOwnedUI2DSprites(const std::vector<Ref<Image>>& list) const;
    std::vector<Ref<Image>> GetOwnedImages(const std::vector<Ref<Image>>& list) const;
    void SetColorsOfChildren();
    /// The render hook of the default mode: writes tint and saturation into the material about to draw.
    void OnRender(UIMaterial& mat) const;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    std::vector<Ref<Image>> Governed() const;
    void ApplyRaycastFilter();
};

} // namespace hv
