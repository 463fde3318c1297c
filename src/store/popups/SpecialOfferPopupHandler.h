#pragma once
// A special offer from a notification: the discount, the package's chips and price with the ones before the offer
// struck through, and a buy button that buys that package through the purchase engine, without the store. The offer
// closes when the purchase starts.
#include "messages/notifications/AbstractNotificationPopupHandler.h"
#include <memory>

namespace hv {

struct SpecialOfferData;

class SpecialOfferPopupHandler : public AbstractNotificationPopupHandler {
public:
    static void Describe(Class<SpecialOfferPopupHandler>& c);

    Ref<Label> _OfferLabel, _OldPriceLabel, _NewPriceLabel, _OldChipsValueLabel, _NewChipsValueLabel;

    /// Buys the offer's package at `position`; false (and nothing bought) for a position the offer does not have.
    bool BuyPackageAt(size_t position);
    void OnClickBuy() { BuyPackageAt(0); }

protected:
    void FillContent(const Args& dataList) override;
    bool HandleAction(int, int, const std::string&) override { return false; }

private:
    std::shared_ptr<SpecialOfferData> mSpecialOfferData;
};

} // namespace hv
