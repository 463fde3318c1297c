#pragma once
// A chip package on sale, as purchase answers, offers and the piggy bank describe it. A package is also a row of
// the store's list. Text members are nothing when the JSON does not carry them.
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

enum class ValueAddedType { NONE = 0, MOSTPOPULAR = 1, BESTVALUE = 2, OFFER = 3 };

struct ProductInfo : ListItemData {
    /// A package bought without sending its id.
    static constexpr const char* CUSTOM_PRODUCT_ID = "CUSTOM";
    struct PacakageType {
        static constexpr const char* DEFAULT = "DEFAULT";
        static constexpr const char* PRICEDISCOUNT = "PRIDIS";
        static constexpr const char* FREE = "CHIPS";
        static constexpr const char* TWOXSALE = "2X";
    };

    using Text = std::optional<std::string>;
    Text productId, chipValue, chipValueStr, description, price, assert, type, bonus, orgchipvalue, orgchipvalueStr,
        loyaltyCoins, productname, orgprice, focus, bgtype, packagetype, valueaddedstr, pridisName, provider, fundType,
        orgProductId, cvAddedStr, pvAddedStr1, pvAddedStr2, title, instanceId, isDBPaccepted, CurrencyCode,
        CurrencySymbol, LoyaltyChipBonus, LoyaltyCoinBonus;
    bool enabled = false, chipsStrike = false, priceStrike = false;
    float lyltBonusValues = 0, trlsBonusValues = 0;
    double priceFactor = 0;
    ValueAddedType valueaddedstrType = ValueAddedType::NONE;

    /// Nothing for a node that is not an object with members.
    static std::shared_ptr<ProductInfo> Parse(const Json& node);
    static std::shared_ptr<ProductInfo> Parse(std::string_view text);
    /// Takes over the source's texts that are set and not empty, and its flags and numbers always.
    void Copy(const ProductInfo& source);
    /// Whether the package names what a sale needs: its id, name, picture, a price and a chip value that is a whole
    /// number above 0. The store shows no other package: a tile without a price or chips could not say what it sells.
    bool IsSellable() const;
    /// Whether the package asks to be the one chosen when the store opens.
    bool IsFocused() const;
};

} // namespace hv
