#include "store/purchase/ZentPurchaseResponse.h"
#include "net/AlertDialogInfo.h"
#include "store/balance/Currency.h"
#include "store/balance/DepositLimits.h"
#include "store/balance/DisplayInfoMap.h"
#include "store/balance/Wallet.h"
#include "store/products/ProductInfo.h"

namespace hv {

std::optional<OtherAttributes> OtherAttributes::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return std::nullopt;
    return OtherAttributes{.BonusPercentage = node["bonusPtg"].Number(),
                           .IsBusinessCardAllowed = node.Has("bcard") && node["bcard"].Bool()};
}

std::shared_ptr<LoyaltyTrellisInfo> LoyaltyTrellisInfo::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto info = std::make_shared<LoyaltyTrellisInfo>();
    info->LyltImg = node["loyaltyImage"].OptionalText();
    info->LyltPercentage = node["chipBonusLytPer"].OptionalText();
    info->TrlsPercentage = node["chipBonusTrkPer"].OptionalText();
    info->TrlsImg = node["trellisImage"].OptionalText();
    return info;
}

std::optional<ZentPurchaseResponse> ZentPurchaseResponse::JSONToPurchaseResponse(std::string_view text) {
    if (text.empty()) return std::nullopt;
    Json node = Json::Parse(text);
    if (!node.IsObject()) return std::nullopt;
    ZentPurchaseResponse r;
    r.Provider = node["provider"].OptionalText();
    r.Description = node["description"].OptionalText();
    r.ProductName = node["productName"].OptionalText();
    r.CoinSaved = node["coinSaved"].OptionalText();
    r.BraintreeClientToken = node["btct"].OptionalText();
    if (node.Has("txn")) r.TxnInfo = TransactionInfo::Parse(node["txn"]);
    r.WalletInfo = Wallet::Parse(node["wallet"]);
    r.DpLimits = DepositLimits::Parse(node["depositLimits"]);
    r.OtherAttribute = OtherAttributes::Parse(node["otherAttributes"]);
    r.LyltTrlsInfo = LoyaltyTrellisInfo::Parse(node["lylTrellisInfo"]);
    r.DisplayInfo = DisplayInfoMap::Parse(node["displayInfoMap"]);
    if (node.Has("error")) r.Error = AlertDialogInfo::Parse(node["error"]);
    if (node.Has("alert")) r.Alert = AlertDialogInfo::Parse(node["alert"]);
    r.CurrencyInfo = Currency::Parse(node["currency"]);
    if (!r.CurrencyInfo && r.TxnInfo) r.CurrencyInfo = r.TxnInfo->CurrencyInfo;
    std::vector<std::shared_ptr<ProductInfo>> packages;
    for (const Json& element : node["packages"].Elements()) {
        auto package = ProductInfo::Parse(element);
        if (package) packages.push_back(package);
        r.ListItemProduct.push_back(package);
    }
    if (!packages.empty()) r.ProductList = std::move(packages);
    if (node.Has("productPackage")) r.ProductPackage = ProductInfo::Parse(node["productPackage"]);
    return r;
}

} // namespace hv
