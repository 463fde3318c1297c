/*
 * Fills one plain store tile from a mixed list of arguments and reports a tap on it to the store.
 * SetAsset sorts the arguments by type and settles the instance id, then Fill writes the labels
 * and registers that id for the package with ProductManager. The id is the link between tile,
 * button and package, so it has to be final before Fill runs.
 */
#include "store/popups/BuyChipsPackage.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "store/balance/Currency.h"
#include "store/popups/PurchasePackageListHandler.h"
#include "store/products/ProductManager.h"

namespace hv {

HV_COMPONENT(BuyChipsPackage);

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowLabel(const Ref<Label>& label, bool on) { Show(label ? label->Owner() : Ref<Object>(), on); }

} // namespace

void BuyChipsPackage::Describe(Class<BuyChipsPackage>& c) {
    c.Extends<AssetParser>();
    c.Field("PackageName", &BuyChipsPackage::PackageName);
    c.Field("PackagePrice", &BuyChipsPackage::PackagePrice);
    c.Field("PackageChips", &BuyChipsPackage::PackageChips);
    c.Field("OldPackagePrice", &BuyChipsPackage::OldPackagePrice);
    c.Field("OldPackageChips", &BuyChipsPackage::OldPackageChips);
    c.Field("BonusValue", &BuyChipsPackage::BonusValue);
    c.Field("BestValue", &BuyChipsPackage::BestValue);
    c.Field("MostPopular", &BuyChipsPackage::MostPopular);
    c.Field("OfferDeal", &BuyChipsPackage::OfferDeal);
    c.Field("Button", &BuyChipsPackage::Button);
    c.Method("OnClickPackage", &BuyChipsPackage::OnClickPackage);
}

// With a null target or no data the tile is left untouched.
void BuyChipsPackage::SetAsset(Value target, const Args& data) {
    if (target.IsNull() || data.Size() == 0) return;
    // A grid cell is handed no scene object: the tile is its own.
    instanceId = std::to_string(Owner()->InstanceId());
    // The order of the arguments does not matter, and of two of the same type the later one wins.
    // A scene object replaces the tile's own id set above.
    for (const Value& item : data) {
        if (auto p = item.As<ProductInfo>())
            package = p;
        else if (auto c = item.As<Currency>())
            currency = c;
        else if (auto o = item.Get<Ref<Object>>(); o && *o)
            instanceId = std::to_string((*o)->InstanceId());
        else if (auto h = item.Get<Ref<Component>>(); h && *h && dynamic_cast<IOnClickBuyChipPackage*>(h->Get()))
            handler = *h;
    }
    // Runs after the whole list is read, since the currency or the scene object may come behind
    // the package.
    if (package) Fill();
}

void BuyChipsPackage::Fill() {
    const ProductInfo& p = *package;
    SetText(PackageName, p.productname.value_or(""));
    const std::string symbol = currency ? currency->CurrencySymbol.value_or("") : std::string();
    const std::string spaced = symbol.empty() ? symbol : symbol + " ";
    // The symbol is set off by a space: "$" and "4.99" give "$ 4.99", while an empty symbol adds
    // no space. An empty price clears the label; without a currency the label is left alone.
    if (currency) SetText(PackagePrice, p.price && !p.price->empty() ? spaced + *p.price : std::string());
    if (p.chipValueStr) SetText(PackageChips, *p.chipValueStr);
    // The label is switched both ways, so a tile that is filled again does not keep showing an
    // earlier package's old chips.
    ShowLabel(OldPackageChips, p.orgchipvalueStr.has_value());
    if (p.orgchipvalueStr) SetText(OldPackageChips, "<s>" + *p.orgchipvalueStr + "</s>");
    const bool oldPrice = p.orgprice && currency;
    ShowLabel(OldPackagePrice, oldPrice);
    if (oldPrice) SetText(OldPackagePrice, "<s>" + spaced + *p.orgprice + "</s>");
    ShowLabel(BonusValue, p.pridisName.has_value());
    if (p.pridisName) SetText(BonusValue, *p.pridisName);
    // The badge is matched by its exact text, so at most one of the three shows, and another text
    // or none hides them all.
    const std::string badge = p.valueaddedstr.value_or("");
    Show(BestValue, badge == "BEST DEAL");
    Show(MostPopular, badge == "MOST POPULAR");
    Show(OfferDeal, badge == "OFFER");
    if (Button) Button->SetInteractable(p.enabled);
    if (p.productId) Owner()->SetName("Package_" + *p.productId);
    // BuyChipsPackageEventListener looks the package up by its own object's name, so this name
    // must be the same id that is registered below.
    if (Button) Button->Owner()->SetName(instanceId);
    if (p.productId) ProductManager::Instance().SetInstanceIdToPackage(*p.productId, instanceId);
}

// Does nothing without a store, or before SetAsset has given the tile an id.
void BuyChipsPackage::OnClickPackage() {
    if (auto* store = handler ? dynamic_cast<IOnClickBuyChipPackage*>(handler.Get()) : nullptr)
        if (!instanceId.empty()) store->OnClickedPackage(instanceId);
}

} // namespace hv
