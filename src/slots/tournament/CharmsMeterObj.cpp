/*
 * Publishes the parts of a meter as named fields and holds no behaviour of its own. The animators
 * read the refs directly and test them for empty first, so a meter may lack its glow, coins or
 * sound.
 */
#include "slots/tournament/CharmsMeterObj.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/TweenAlpha.h"

namespace hv {

void CharmsMeterObj::Describe(Class<CharmsMeterObj>& c) {
    c.Field("heightRef", &CharmsMeterObj::heightRef);
    c.Field("liquidFillSprite", &CharmsMeterObj::liquidFillSprite);
    c.Field("outerGlowSprite", &CharmsMeterObj::outerGlowSprite);
    c.Field("innerCoinAntic", &CharmsMeterObj::innerCoinAntic);
    c.Field("innerCoinGold", &CharmsMeterObj::innerCoinGold);
    c.Field("charmRefillSound", &CharmsMeterObj::charmRefillSound);
    c.Field("useCasesTween", &CharmsMeterObj::useCasesTween);
    c.Field("earnCasesTween", &CharmsMeterObj::earnCasesTween);
}
HV_COMPONENT(CharmsMeterObj);

} // namespace hv
