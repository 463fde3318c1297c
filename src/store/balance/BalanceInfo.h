#pragma once
// The balance records that many answers carry. Text entry points give nothing for no text or text that is not an
// object with a member; a text field stays nothing when its member is missing.
#include "base/Json.h"
#include "base/JsonRecord.h"
#include "base/Value.h"
#include "store/balance/AnimateBalance.h"
#include <memory>
#include <optional>
#include <string>

namespace hv {

/// A chip or fund balance: {"balance", "purchased", "bonusBalance"}, all texts.
struct BalanceInfo : Record {
    static constexpr bool kNeedsMembers = true;
    std::optional<std::string> Balance, Purchased, BonusBalance;
    static void Describe(JsonFields<BalanceInfo>& f) {
        f.Field("balance", &BalanceInfo::Balance).Field("purchased", &BalanceInfo::Purchased);
        f.Field("bonusBalance", &BalanceInfo::BonusBalance);
    }
    /// Despite its name, it reads the record from JSON text.
    static std::shared_ptr<BalanceInfo> ToJson(std::string_view jsonData) { return ParseRecord<BalanceInfo>(jsonData); }
};

/// A loyalty-coin balance: {"balance"}.
struct LoyaltyBalanceInfo : Record {
    std::optional<std::string> Balance;
    /// Despite its name, it reads the record; nothing also for empty text.
    static std::shared_ptr<LoyaltyBalanceInfo> ToJson(std::string_view jsonData);
    static std::shared_ptr<LoyaltyBalanceInfo> Parse(const Json& node);
};

/// A deposit or withdrawal limit of the profile ("depositLimit", "wdaLimit"), as the server sends it.
struct LimitationInfo : Record {
    bool Allowed = false;
    std::optional<std::string> LimitMin, LimitMax, PerDay, PerWeek, PerMonth;
    /// Despite its name, it reads the record.
    static std::shared_ptr<LimitationInfo> ToJson(std::string_view jsonData);
};

/// A chip-balance update pushed to the balance displays on the message bus.
struct WalletData : Record {
    std::string Balance, Purchased, TransactionType;
    std::shared_ptr<hv::AnimateBalance> AnimateInfo;
    float ReceivedTime = 0; // real seconds since start when parsed: displays drop updates older than the last
    static std::shared_ptr<WalletData> Parse(const Json& node);
    static std::shared_ptr<WalletData> Parse(std::string_view text) { return Parse(Json::Parse(text)); }
};

} // namespace hv
