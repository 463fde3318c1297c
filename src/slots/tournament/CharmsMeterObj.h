#pragma once
// The scene parts of one spin-progress meter (one for solo play, one for tournament play): the full-height
// reference, the liquid whose height (or fill) shows the count, the glow, the two coins, the refill sound and the
// captions faded during a reset.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Image;
class TweenAlpha;

class CharmsMeterObj final : public Component {
public:
    static void Describe(Class<CharmsMeterObj>& c);

    Ref<Object> heightRef;
    Ref<Object> liquidFillSprite;
    Ref<Image> outerGlowSprite;
    Ref<Object> innerCoinAntic;
    Ref<Object> innerCoinGold;
    Ref<Object> charmRefillSound;
    /// The captions the fill-amount animator fades while a completed meter resets.
    Ref<TweenAlpha> useCasesTween;
    Ref<TweenAlpha> earnCasesTween;
};

} // namespace hv
