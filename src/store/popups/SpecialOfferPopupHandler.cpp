/*
 * Shows one discounted package from a notification and passes it on to be bought. FillContent
 * parses the notification into mSpecialOfferData and writes the labels from its first package;
 * BuyPackageAt later reads the same data, so what is bought comes from what was shown. Without
 * usable data the labels stay as they are and buying returns false.
 */
#include "store/popups/SpecialOfferPopupHandler.h"
#include "app/core/AppNeighbours.h"
#include "engine/widgets/Label.h"
#include "messages/payloads/events/SpecialOfferData.h"
#include "store/popups/ChipText.h"
#include "store/products/ProductInfo.h"

namespace hv {

HV_COMPONENT(SpecialOfferPopupHandler);

void SpecialOfferPopupHandler::Describe(Class<SpecialOfferPopupHandler>& c) {
    c.Extends<AbstractNotificationPopupHandler>();
    c.Field("_OfferLabel", &SpecialOfferPopupHandler::_OfferLabel);
    c.Field("_OldPriceLabel", &SpecialOfferPopupHandler::_OldPriceLabel);
    c.Field("_NewPriceLabel", &SpecialOfferPopupHandler::_NewPriceLabel);
    c.Field("_OldChipsValueLabel", &SpecialOfferPopupHandler::_OldChipsValueLabel);
    c.Field("_NewChipsValueLabel", &SpecialOfferPopupHandler::_NewChipsValueLabel);
    c.Method("OnClickBuy", &SpecialOfferPopupHandler::OnClickBuy);
}

void SpecialOfferPopupHandler::FillContent(const Args&) {
    const Json* data = Notification() ? Notification()->data.Get<Json>() : nullptr;
    mSpecialOfferData = data ? SpecialOfferData::Parse(*data) : nullptr;
    if (!mSpecialOfferData) return;
    if (mSpecialOfferData->offer) SetText(_OfferLabel, *mSpecialOfferData->offer + "%");
    if (!mSpecialOfferData->productPackage) return;
    // The first package is shown, the same one that OnClickBuy buys with position 0.
    auto package = ProductInfo::Parse(mSpecialOfferData->productPackage->front());
    if (!package) return;
    const std::string symbol = mSpecialOfferData->currency["symbol"].Text();
    SetText(_NewPriceLabel, symbol + package->price.value_or(""));
    // The earlier price appears just when the server sends one: symbol "$" and "9.99" give
    // "<s>$9.99</s>", which the label draws struck through. The earlier chips below follow the
    // same rule.
    if (package->orgprice) SetText(_OldPriceLabel, "<s>" + symbol + *package->orgprice + "</s>");
    SetText(_NewChipsValueLabel, ChipText(package->chipValue.value_or("")));
    if (package->orgchipvalue) SetText(_OldChipsValueLabel, "<s>" + ChipText(*package->orgchipvalue) + "</s>");
}

bool SpecialOfferPopupHandler::BuyPackageAt(size_t position) {
    // Tests the data and the list before the size; with one package, position 0 passes and
    // position 1 returns false with the pop-up still open.
    if (!mSpecialOfferData || !mSpecialOfferData->productPackage ||
        position >= mSpecialOfferData->productPackage->size())
        return false;
    // Taken into a local before ClosePopup, so the purchase call after it needs no member of the
    // closing pop-up.
    const Json package = mSpecialOfferData->productPackage->at(position);
    ClosePopup();
    AppNeighbours::Call(AppNeighbours::Get().buyPackage, package);
    return true;
}

} // namespace hv
