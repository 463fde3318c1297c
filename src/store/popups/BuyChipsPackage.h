#pragma once
// The plain tile of the store's grid, for a package the server marks as a plain one (package type "DEFAULT"): its
// name, chips and price as the server writes them, the chips and price before an offer, a discount line and a badge
// by the badge's own text. Its button is named by the tile's instance id, which the store looks the package up by.
// Filled as a grid cell: SetAsset(grid, [package, extras...]); it reads the package, the currency, a scene object
// (whose instance id it takes; without one, its own) and the store (IOnClickBuyChipPackage).
#include "app/core/AssetParser.h"
#include <memory>
#include <string>

namespace hv {

class Label;
class Button;
struct Currency;
struct ProductInfo;

class BuyChipsPackage final : public AssetParser {
public:
    static void Describe(Class<BuyChipsPackage>& c);

    Ref<Label> PackageName, PackagePrice, PackageChips, OldPackagePrice, OldPackageChips, BonusValue;
    Ref<Object> BestValue, MostPopular, OfferDeal;
    Ref<hv::Button> Button;

    void SetAsset(Value target, const Args& data) override;
    void OnClickPackage();
    const std::string& InstanceId() const { return instanceId; }

private:
    void Fill();

    std::shared_ptr<ProductInfo> package;
    std::shared_ptr<Currency> currency;
    Ref<Component> handler;
    std::string instanceId;
};

} // namespace hv
