/*
 * Registers a maker for the name "CharmsData" during static initialization, and reads the count
 * and its target from the members "cp" and "endcp".
 */
#include "slots/tournament/CharmsData.h"

#include "app/core/GorvikUtils.h"

namespace hv {

namespace {
const bool kRegistered = [] {
    GorvikUtils::RegisterType("CharmsData", [](const Args& a) -> std::shared_ptr<Record> {
        auto node = a.At<Json>(0);
        return std::make_shared<CharmsData>(node ? *node : Json());
    });
    return true;
}();
} // namespace

CharmsData::CharmsData(const Json& node) : RewardInfoData(node) {
    (void)kRegistered;
    gameId = node["gameId"].Text();
    xp = node["cp"].Float();
    endxp = node["endcp"].Float();
}

} // namespace hv
