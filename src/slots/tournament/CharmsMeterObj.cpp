#include "slots/tournament/CharmsMeterObj.h"

#include "engine/widgets/Image.h"

namespace hv {

void CharmsMeterObj::Describe(Class<CharmsMeterObj>& c) {
    c.Field("heightRef", &CharmsMeterObj::heightRef);
    c.Field("liquidFillSprite", &CharmsMeterObj::liquidFillSprite);
    c.Field("outerGlowSprite", &CharmsMeterObj::outerGlowSprite);
    c.Field("innerCoinAntic", &CharmsMeterObj::innerCoinAntic);
    c.Field("innerCoinGold", &CharmsMeterObj::innerCoinGold);
    c.Field("charmRefillSound", &CharmsMeterObj::charmRefillSound);
}
HV_COMPONENT(CharmsMeterObj);

} // namespace hv
