#include "bonus/events/HappyHourOpener.h"

#include "app/config/SlotPopupConfig.h"
#include "app/core/AssetParser.h"
#include "engine/Object.h"

namespace hv {

void OpenHappyHourDetails(const std::vector<std::string>& pictures, double secondsLeft) {
    auto config = SlotPopupConfig::Current();
    if (!config || config->_HappyHourPopUp.empty()) return;
    Ref<Object> popup = SlotPopupConfig::Show(config->_HappyHourPopUp.name);
    if (auto handler = popup ? popup->Get<AssetParser>() : Ref<AssetParser>())
        handler->SetAsset({}, Args{Value(pictures), Value(secondsLeft)});
}

} // namespace hv
