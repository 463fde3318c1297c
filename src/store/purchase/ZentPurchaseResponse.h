#pragma once
// The app server's answer to any purchase request. Members the answer does not carry stay nothing.
#include "base/Json.h"
#include "store/receipts/TransactionInfo.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

class AlertDialogInfo;
struct Currency;
struct DepositLimits;
struct DisplayInfoMap;
struct ProductInfo;
struct Wallet;

/// The purchase answer's "otherAttributes".
struct OtherAttributes {
    double BonusPercentage = 0;         // "bonusPtg"
    bool IsBusinessCardAllowed = false; // "bcard"
    static std::optional<OtherAttributes> Parse(const Json& node);
};

/// The purchase answer's "lylTrellisInfo": the loyalty bonus display of the store.
struct LoyaltyTrellisInfo : Record {
    std::optional<std::string> LyltImg, LyltPercentage, TrlsPercentage, TrlsImg;
    static std::shared_ptr<LoyaltyTrellisInfo> Parse(const Json& node);
};

struct ZentPurchaseResponse {
    std::optional<std::string> Provider, Description, ProductName, CoinSaved, BraintreeClientToken;
    std::optional<TransactionInfo> TxnInfo;
    std::shared_ptr<AlertDialogInfo> Error, Alert;
    std::shared_ptr<Currency> CurrencyInfo;
    std::shared_ptr<Wallet> WalletInfo;
    std::shared_ptr<DepositLimits> DpLimits;
    std::shared_ptr<DisplayInfoMap> DisplayInfo;
    std::shared_ptr<LoyaltyTrellisInfo> LyltTrlsInfo;
    std::optional<OtherAttributes> OtherAttribute;
    /// The packages that parsed; nothing when none did.
    std::optional<std::vector<std::shared_ptr<ProductInfo>>> ProductList;
    /// One row for every element of "packages", also those that are no package (nothing then).
    std::vector<std::shared_ptr<ProductInfo>> ListItemProduct;
    std::shared_ptr<ProductInfo> ProductPackage;

    /// Nothing for empty text or text that is no JSON object.
    static std::optional<ZentPurchaseResponse> JSONToPurchaseResponse(std::string_view text);
};

} // namespace hv
