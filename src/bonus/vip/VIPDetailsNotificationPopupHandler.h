#pragma once
// The VIP club's details as a notification: the offer's contents, whose buy buttons and pictures ("vid" BUYCHIPS)
// buy the offer's package of the same position, as the special offer does. Any other action, an action the
// content lacks, or a position past the offer's packages goes to the default handling.
#include "store/popups/SpecialOfferPopupHandler.h"

namespace hv {

class VIPDetailsNotificationPopupHandler final : public SpecialOfferPopupHandler {
public:
    static void Describe(Class<VIPDetailsNotificationPopupHandler>& c);
    static constexpr const char* kBuyChips = "BUYCHIPS";

protected:
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;
};

} // namespace hv
