#pragma once
// The wallet of a purchase answer: the chip and fund balances, the currency and the loyalty coins.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hv {

struct Currency;
struct LoyaltyBalanceInfo;

/// One balance of a wallet. The amounts read 0 when missing or not a number.
struct BalanceData : Record {
    double BonusFundBalance = 0;               // "bonusBalance"
    std::optional<std::string> ChipsPurchased; // "purchased"
    double Balance = 0;                        // "balance"
    static std::shared_ptr<BalanceData> Parse(const Json& node);
    static std::shared_ptr<BalanceData> Parse(std::string_view text);
};

struct Wallet : Record {
    std::shared_ptr<BalanceData> Chips;              // "chips"
    std::shared_ptr<BalanceData> Funds;              // "funds"
    std::shared_ptr<Currency> CurrencyInfo;          // "currency"
    std::shared_ptr<LoyaltyBalanceInfo> LoyaltyCoin; // "coins"
    /// Nothing for a node that is not an object with members; each part only when its member is there.
    static std::shared_ptr<Wallet> Parse(const Json& node);
    static std::shared_ptr<Wallet> Parse(std::string_view text);
};

} // namespace hv
