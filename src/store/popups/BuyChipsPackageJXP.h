#pragma once
// One package of the store's grid: name, chips (and the chips before an offer, struck through), price, its badge
// and the look of the one the server recommends. A tap hands the tile's instance id to the store, which buys the
// package recorded for it. Filled as a grid cell: SetAsset(grid, [package, extras...]) where the extras are the
// session's loyalty display, its currency, the store (IOnClickBuyChipPackage) and its display texts.
#include "app/core/AssetParser.h"
#include <memory>
#include <string>

namespace hv {

class Label;
class Button;
class PurchasePackageListHandler;
struct Currency;
struct DisplayInfoMap;
struct ProductInfo;

class BuyChipsPackageJXP final : public AssetParser {
public:
    static void Describe(Class<BuyChipsPackageJXP>& c);

    Ref<Label> PackageName, PackageChips, OldPackageChips, PackagePrice, IntegerPackagePrice, FractoionPackagePrice,
        DefaultPackageLabel;
    Ref<Object> BestValue, MostPopular, OfferDeal, toggleSelected, saleBanner;
    Ref<hv::Button> Button;
    bool isVersion2 = true;

    void SetAsset(Value target, const Args& data) override;
    void OnClickPackage();
    void OnSelectPackage();
    const std::string& InstanceId() const { return instanceId; }

private:
    void Fill();
    Task ToggleSelectDelay();

    std::shared_ptr<ProductInfo> package;
    std::shared_ptr<Currency> currency;
    std::shared_ptr<DisplayInfoMap> dipMap;
    Ref<Component> handler;
    std::string instanceId;
};

} // namespace hv
