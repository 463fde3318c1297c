#pragma once
// A special offer of day rewards: the notification's own title, lines and button (the days and what each pays), and
// a buy button that opens the chip store with the button's promotion code ("prid"). The offer closes once the store
// is ready or the purchase is done; a purchase that cannot start shows why and closes it too.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include <memory>

namespace hv {

class AlertDialogInfo;

class SpecialOfferDaysRewardsPopupHandler final : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<SpecialOfferDaysRewardsPopupHandler>& c);
    static constexpr const char* kBuyChips = "BUYCHIPS";

protected:
    void FillContent(const Args&) override {}
    bool HandleAction(int contentPosition, int actionPosition, const std::string& buttonType) override;

private:
    void PaymentInitSuccess(int statusCode, std::string result);
    void PaymentInitFailed(int statusCode, std::shared_ptr<AlertDialogInfo> aInfo);
    void PaymentCompleted(int statusCode, std::string result);
};

} // namespace hv
