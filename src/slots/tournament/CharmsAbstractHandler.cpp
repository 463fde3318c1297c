/*
 * Holds the state both animators work on and picks the meter they move. SetAsset has to supply the
 * meters before a percentage can show. ActiveMeter is worked out afresh on each call, so a switch
 * between solo and tournament counts from the next fill.
 */
#include "slots/tournament/CharmsAbstractHandler.h"

#include "slots/tournament/CharmsMeterObj.h"

namespace hv {

void CharmsAbstractHandler::Describe(Class<CharmsAbstractHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("AnimationTime", &CharmsAbstractHandler::AnimationTime);
    c.Field("_animationCurve", &CharmsAbstractHandler::_animationCurve);
}

void CharmsAbstractHandler::SetAsset(Value, const Args& dataList) {
    if (dataList.Size() != 2) return;
    // An entry that is not a meter becomes an empty ref, and the animators then ignore
    // percentages.
    soloObj = dataList.At<Ref<CharmsMeterObj>>(0).value_or(Ref<CharmsMeterObj>());
    tourneyObj = dataList.At<Ref<CharmsMeterObj>>(1).value_or(Ref<CharmsMeterObj>());
    FillChramsObjects(soloObj, tourneyObj);
}

void CharmsAbstractHandler::FillChramsObjects(Ref<CharmsMeterObj> solo, Ref<CharmsMeterObj> tourney) {
    charmsSolo = solo;
    charmsTourney = tourney;
}

bool CharmsAbstractHandler::Shows(const Ref<CharmsMeterObj>& meter) {
    return meter && meter->heightRef && meter->heightRef->ActiveInHierarchy();
}

Ref<CharmsMeterObj> CharmsAbstractHandler::ActiveMeter() const {
    if (Shows(charmsSolo)) return charmsSolo;
    if (Shows(charmsTourney)) return charmsTourney;
    return {};
}

} // namespace hv
