/*
 * Reads a store package from JSON, merges one package into another and tells whether it can be
 * sold. The text members are handled through tables of member pointers, one for Parse and one for
 * Copy, while flags and numbers are handled by hand. A new text member therefore needs a row in
 * each table that should cover it.
 */
#include "store/products/ProductInfo.h"
#include "base/Text.h"
#include <array>
#include <charconv>
#include <utility>

namespace hv {

namespace {

using Member = ProductInfo::Text ProductInfo::*;

// Pairs each JSON key with its member; several differ in name, such as "desc" and description. The
// size is written out and must match the rows: a larger one would add null pairs, which Parse
// would then follow.
constexpr std::array<std::pair<const char*, Member>, 25> kTexts{{
    {"productId", &ProductInfo::productId},
    {"chipValue", &ProductInfo::chipValue},
    {"chipValueStr", &ProductInfo::chipValueStr},
    {"desc", &ProductInfo::description},
    {"price", &ProductInfo::price},
    {"assertUrl", &ProductInfo::assert},
    {"bonus", &ProductInfo::bonus},
    {"orgChipValue", &ProductInfo::orgchipvalue},
    {"orgChipValueStr", &ProductInfo::orgchipvalueStr},
    {"loyaltyChips", &ProductInfo::loyaltyCoins},
    {"productName", &ProductInfo::productname},
    {"orgPrice", &ProductInfo::orgprice},
    {"focus", &ProductInfo::focus},
    {"bgType", &ProductInfo::bgtype},
    {"packageType", &ProductInfo::packagetype},
    {"valueAddedStr", &ProductInfo::valueaddedstr},
    {"priDisName", &ProductInfo::pridisName},
    {"provider", &ProductInfo::provider},
    {"fundType", &ProductInfo::fundType},
    {"orgProductId", &ProductInfo::orgProductId},
    {"cvAddedStr", &ProductInfo::cvAddedStr},
    {"pvAddedStr1", &ProductInfo::pvAddedStr1},
    {"pvAddedStr2", &ProductInfo::pvAddedStr2},
    {"chipBonus", &ProductInfo::LoyaltyChipBonus},
    {"coinBonus", &ProductInfo::LoyaltyCoinBonus},
}};

// The texts Copy takes over when the source has them.
constexpr std::array<Member, 29> kCopied{
    &ProductInfo::productId,       &ProductInfo::chipValue,      &ProductInfo::title,
    &ProductInfo::productname,     &ProductInfo::description,    &ProductInfo::price,
    &ProductInfo::assert,          &ProductInfo::instanceId,     &ProductInfo::type,
    &ProductInfo::bonus,           &ProductInfo::chipValueStr,   &ProductInfo::orgchipvalue,
    &ProductInfo::orgchipvalueStr, &ProductInfo::orgprice,       &ProductInfo::focus,
    &ProductInfo::bgtype,          &ProductInfo::loyaltyCoins,   &ProductInfo::packagetype,
    &ProductInfo::valueaddedstr,   &ProductInfo::pridisName,     &ProductInfo::isDBPaccepted,
    &ProductInfo::provider,        &ProductInfo::fundType,       &ProductInfo::orgProductId,
    &ProductInfo::cvAddedStr,      &ProductInfo::pvAddedStr1,    &ProductInfo::pvAddedStr2,
    &ProductInfo::CurrencyCode,    &ProductInfo::CurrencySymbol,
};

// Accepts the badge by name or by number, ignoring case and outer spaces: " bestvalue " and "2"
// both give the value at index 2, while "7" gives NONE. The position in kNames is cast to the
// enum, so the two must keep the same order.
ValueAddedType ReadValueAdded(const Json& node) {
    static constexpr std::array kNames{"NONE", "MOSTPOPULAR", "BESTVALUE", "OFFER"};
    const std::string text = ToUpper(Trim(node.Text()));
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i]) return static_cast<ValueAddedType>(i);
    // from_chars leaves this at -1 when it finds no number or one too large for an int, and the
    // range test then picks NONE.
    int number = -1;
    std::from_chars(text.data(), text.data() + text.size(), number);
    // A text that names no badge shows none; the rest of the package stays usable.
    return number >= 0 && std::cmp_less(number, kNames.size()) ? static_cast<ValueAddedType>(number)
                                                               : ValueAddedType::NONE;
}

// Absent and empty count alike as not filled.
bool Filled(const ProductInfo::Text& text) { return text && !text->empty(); }

} // namespace

// Returns null for a node that is no object or has no members. It does not set title, instanceId,
// type or the currency texts, which Copy does carry over, so those must come from elsewhere.
std::shared_ptr<ProductInfo> ProductInfo::Parse(const Json& node) {
    if (!node.IsObject() || !node.HasMembers()) return nullptr;
    auto p = std::make_shared<ProductInfo>();
    for (const auto& [key, member] : kTexts)
        (*p).*member = node[key].OptionalText();
    // The default replaces a missing value; an empty text that was sent stays empty.
    if (!p->bgtype) p->bgtype = "0";
    // A missing flag reads as false, so a package without "enabled" is not enabled.
    p->enabled = node.Has("enabled") && node["enabled"].Bool();
    p->chipsStrike = node.Has("chipstrike") && node["chipstrike"].Bool();
    p->priceStrike = node.Has("priceStrike") && node["priceStrike"].Bool();
    if (node.Has("valueAddedStrType")) p->valueaddedstrType = ReadValueAdded(node["valueAddedStrType"]);
    p->lyltBonusValues = node["chipBonusLytValues"].Float();
    p->trlsBonusValues = node["chipBonusTrkValues"].Float();
    p->priceFactor = node["priceFactor"].Number();
    return p;
}

std::shared_ptr<ProductInfo> ProductInfo::Parse(std::string_view text) {
    // Empty text gives null without being parsed.
    if (text.empty()) return nullptr;
    return Parse(Json::Parse(text));
}

// Merges rather than replaces: a text that is missing or empty in the source keeps the value held
// here. With "4.99" here and an empty price in the source, "4.99" stays. Flags, numbers and the
// badge are overwritten regardless, so a source that is not enabled disables this package.
void ProductInfo::Copy(const ProductInfo& source) {
    for (Member member : kCopied)
        if (Filled(source.*member)) this->*member = source.*member;
    valueaddedstrType = source.valueaddedstrType;
    chipsStrike = source.chipsStrike;
    priceStrike = source.priceStrike;
    enabled = source.enabled;
    lyltBonusValues = source.lyltBonusValues;
    trlsBonusValues = source.trlsBonusValues;
    // These two are texts but are not in kCopied, so an empty source value clears them here.
    LoyaltyChipBonus = source.LoyaltyChipBonus;
    LoyaltyCoinBonus = source.LoyaltyCoinBonus;
    priceFactor = source.priceFactor;
    lType = source.lType;
}

// Needs five filled texts and a chip value that is a whole number above zero.
bool ProductInfo::IsSellable() const {
    if (!Filled(productId) || !Filled(productname) || !Filled(assert) || !Filled(chipValue) || !Filled(price))
        return false;
    int64_t chips = 0;
    const std::string& text = *chipValue;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), chips);
    // The end check requires the entire text to be digits: "5000" passes, while "5,000" stops at
    // the comma and "12.5" at the point. "0" and "-5" fail the last test, and a number too large
    // for 64 bits fails the error test.
    return error == std::errc() && end == text.data() + text.size() && chips > 0;
}

// A missing focus counts as false; " True " counts as true.
bool ProductInfo::IsFocused() const { return focus && ToLower(Trim(*focus)) == "true"; }

} // namespace hv
