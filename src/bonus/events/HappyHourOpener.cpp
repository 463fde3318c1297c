/*
 * Packs the pictures and the seconds into one argument list for the pop-up configured as
 * _HappyHourPopUp.
 */
#include "bonus/events/HappyHourOpener.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "engine/Object.h"

namespace hv {

void OpenHappyHourDetails(const std::vector<std::string>& pictures, double secondsLeft) {
    SlotPopupConfig::ShowFilled(&SlotPopupConfig::_HappyHourPopUp, Args{Value(pictures), Value(secondsLeft)});
}

} // namespace hv
