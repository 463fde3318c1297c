#include "account/loyalty/TrellisCardLinkPopup.h"
#include "account/records/KXConnectInfo.h"
#include "app/core/NotYetAvailable.h"
#include "app/core/UserProperty.h"

namespace hv {

bool TrellisCardLinkPopup::isTrelliscardConfirmLinked() {
    auto pending = std::move(UserProperty::LinkTrellisCardPopupInfo);
    UserProperty::LinkTrellisCardPopupInfo = nullptr;
    if (pending) NotYetAvailable("ROUTER_FEATURE_LOYALTY_CARD");
    return false;
}

} // namespace hv
