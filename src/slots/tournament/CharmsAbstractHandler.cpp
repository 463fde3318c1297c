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
    soloObj = dataList.At<Ref<CharmsMeterObj>>(0).value_or(Ref<CharmsMeterObj>());
    tourneyObj = dataList.At<Ref<CharmsMeterObj>>(1).value_or(Ref<CharmsMeterObj>());
    FillChramsObjects(soloObj, tourneyObj);
}

} // namespace hv
