#pragma once
// The scene parts of one spin-progress meter (one for solo play, one for tournament play): the full-height
// reference, the liquid whose height shows the count, the glow, the two coins and the refill sound.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Image;

class CharmsMeterObj final : public Component {
public:
    static void Describe(Class<CharmsMeterObj>& c);

    Ref<Object> heightRef;
    Ref<Object> liquidFillSprite;
    Ref<Image> outerGlowSprite;
    Ref<Object> innerCoinAntic;
    Ref<Object> innerCoinGold;
    Ref<Object> charmRefillSound;
};

} // namespace hv
