/*
 * Fills a store tile that has a split price, a sale banner, typed badges and a selection mark, and
 * reports taps to the store. SetAsset sorts its arguments by type and then calls Fill, which
 * writes the labels, picks the badge and registers the tile's instance id for its package. A
 * focused package also starts a short task that shows the mark and writes the id into the store as
 * its selection. A tap goes to the store separately, with the tile's own id.
 */
#include "store/popups/BuyChipsPackageJXP.h"
#include "engine/Object.h"
#include "engine/Task.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "store/balance/Currency.h"
#include "store/balance/DisplayInfoMap.h"
#include "store/popups/ChipText.h"
#include "store/popups/PurchasePackageListHandler.h"
#include "store/products/ProductManager.h"

namespace hv {

HV_COMPONENT(BuyChipsPackageJXP);

namespace {

constexpr double kSelectDelay = 0.1;

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

} // namespace

void BuyChipsPackageJXP::Describe(Class<BuyChipsPackageJXP>& c) {
    c.Extends<AssetParser>();
    c.Field("PackageName", &BuyChipsPackageJXP::PackageName);
    c.Field("PackageChips", &BuyChipsPackageJXP::PackageChips);
    c.Field("OldPackageChips", &BuyChipsPackageJXP::OldPackageChips);
    c.Field("PackagePrice", &BuyChipsPackageJXP::PackagePrice);
    c.Field("IntegerPackagePrice", &BuyChipsPackageJXP::IntegerPackagePrice);
    c.Field("FractoionPackagePrice", &BuyChipsPackageJXP::FractoionPackagePrice);
    c.Field("DefaultPackageLabel", &BuyChipsPackageJXP::DefaultPackageLabel);
    c.Field("BestValue", &BuyChipsPackageJXP::BestValue);
    c.Field("MostPopular", &BuyChipsPackageJXP::MostPopular);
    c.Field("OfferDeal", &BuyChipsPackageJXP::OfferDeal);
    c.Field("toggleSelected", &BuyChipsPackageJXP::toggleSelected);
    c.Field("saleBanner", &BuyChipsPackageJXP::saleBanner);
    c.Field("Button", &BuyChipsPackageJXP::Button);
    c.Field("isVersion2", &BuyChipsPackageJXP::isVersion2);
    c.Method("OnClickPackage", &BuyChipsPackageJXP::OnClickPackage);
}

// The target is ignored and the id is always the tile's own. Arguments may come in any order;
// those of other types are skipped, and a component counts only if it takes package clicks.
void BuyChipsPackageJXP::SetAsset(Value, const Args& data) {
    instanceId = std::to_string(Owner()->InstanceId());
    for (const Value& item : data) {
        if (auto p = item.As<ProductInfo>())
            package = p;
        else if (auto c = item.As<Currency>())
            currency = c;
        else if (auto m = item.As<DisplayInfoMap>())
            dipMap = m;
        else if (auto h = item.Get<Ref<Component>>(); h && *h && dynamic_cast<IOnClickBuyChipPackage*>(h->Get()))
            handler = *h;
    }
    // Without a package nothing is written, but the other arguments are kept for a later call.
    if (package) Fill();
}

void BuyChipsPackageJXP::Fill() {
    const ProductInfo& p = *package;
    SetText(PackageName, p.productname.value_or(""));
    if (p.chipValue) SetText(PackageChips, ChipText(*p.chipValue));
    // The old chips need both a value and the strike flag; with either missing the label is
    // hidden.
    const bool struck = p.orgchipvalue && p.chipsStrike;
    Show(OldPackageChips ? OldPackageChips->Owner() : Ref<Object>(), struck);
    // Version 2 shows the struck amount alone, the other layout puts "WAS " before it.
    if (struck) SetText(OldPackageChips, (isVersion2 ? "" : "WAS ") + ("<s>" + ChipText(*p.orgchipvalue) + "</s>"));
    const std::string symbol = currency ? currency->CurrencySymbol.value_or("") : std::string();
    // Without a currency or a price the price labels keep their text.
    if (currency && p.price && !p.price->empty()) {
        SetText(PackagePrice, symbol + *p.price);
        if (IntegerPackagePrice && FractoionPackagePrice) {
            // The price is split as text, with no rounding: "12.50" with "$" gives "$12" and "50".
            // A price without a dot, such as "12", gets "00" as its fraction.
            const auto dot = p.price->find('.');
            SetText(IntegerPackagePrice, symbol + p.price->substr(0, dot) + (dot == std::string::npos ? "." : ""));
            SetText(FractoionPackagePrice, dot == std::string::npos ? "00" : p.price->substr(dot + 1));
        }
    }
    if (Button) Button->SetInteractable(p.enabled);
    // The banner needs a display map with Arg0 set and a package of badge type NONE, so it does
    // not appear beside a typed badge.
    Show(saleBanner, dipMap && dipMap->Arg0 && p.valueaddedstrType == ValueAddedType::NONE);
    // All three badges are switched off first, so a tile filled again cannot keep an old one; the
    // switch then turns on one at most.
    Show(MostPopular, false);
    Show(BestValue, false);
    Show(OfferDeal, false);
    // The type alone is not enough: without a badge text no badge is shown.
    if (p.valueaddedstr && !p.valueaddedstr->empty()) {
        switch (p.valueaddedstrType) {
        case ValueAddedType::NONE:
            // A text without a type of its own borrows the MostPopular badge and is written into
            // its label. Both parts must exist, or the badge would appear without the server's
            // text.
            if (MostPopular && DefaultPackageLabel) {
                Show(MostPopular, true);
                SetText(DefaultPackageLabel, *p.valueaddedstr);
            }
            break;
        case ValueAddedType::MOSTPOPULAR:
            Show(MostPopular, true);
            break;
        case ValueAddedType::BESTVALUE:
            Show(BestValue, true);
            break;
        case ValueAddedType::OFFER:
            Show(OfferDeal, true);
            break;
        }
    }
    // The server's recommended package is marked a moment after the grid has settled; IsFirstPackage would make
    // every tile select itself in turn, so only "focus" marks one.
    Show(toggleSelected, false);
    if (p.IsFocused()) Start(ToggleSelectDelay());
    // The tile and its button are known by their package, for scripts and tests; the store finds the package by
    // the tile's instance id.
    if (p.productId) {
        Owner()->SetName("Package_" + *p.productId);
        if (Button) Button->Owner()->SetName("Buy_" + *p.productId);
    }
    // Lets the store get from the id that OnClickPackage sends back to this package; a package
    // without a product id is not registered.
    if (p.productId) ProductManager::Instance().SetInstanceIdToPackage(*p.productId, instanceId);
}

// Runs only for a focused package. Showing the mark and telling the store belong together, so that
// the tile seen as selected is the one the store holds.
Task BuyChipsPackageJXP::ToggleSelectDelay() {
    co_await Seconds(kSelectDelay);
    Show(toggleSelected, true);
    OnSelectPackage();
}

// Casts to the concrete list handler and not to the click interface, because the selection is
// written straight into its instanceId. With another kind of store nothing is recorded, though
// taps still work.
void BuyChipsPackageJXP::OnSelectPackage() {
    if (auto* store = handler ? dynamic_cast<PurchasePackageListHandler*>(handler.Get()) : nullptr)
        store->instanceId = instanceId;
}

// Any store that implements the click interface will do here. Before SetAsset the id is empty and
// a tap does nothing.
void BuyChipsPackageJXP::OnClickPackage() {
    if (auto* store = handler ? dynamic_cast<IOnClickBuyChipPackage*>(handler.Get()) : nullptr)
        if (!instanceId.empty()) store->OnClickedPackage(instanceId);
}

} // namespace hv
