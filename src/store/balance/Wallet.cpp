/*
 * Builds a wallet from the top down, handing each member that is there to the parser of its own
 * record. That parser can still give nothing, so a null balance or currency means either a missing
 * member or one that is not an object with members.
 */
#include "store/balance/Wallet.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/Currency.h"
#include "store/balance/RecordReading.h"

namespace hv {

std::shared_ptr<BalanceData> BalanceData::Parse(const Json& node) {
    if (!records::HasMembers(node)) return nullptr;
    auto data = std::make_shared<BalanceData>();
    data->BonusFundBalance = node["bonusBalance"].Number();
    // Kept as text, even when empty, while the two amounts around it become numbers.
    data->ChipsPurchased = node["purchased"].OptionalText();
    data->Balance = node["balance"].Number();
    return data;
}

std::shared_ptr<BalanceData> BalanceData::Parse(std::string_view text) { return records::ParseText<BalanceData>(text); }

std::shared_ptr<Wallet> Wallet::Parse(const Json& node) {
    if (!records::HasMembers(node)) return nullptr;
    auto wallet = std::make_shared<Wallet>();
    if (node.Has("chips")) wallet->Chips = BalanceData::Parse(node["chips"]);
    if (node.Has("funds")) wallet->Funds = BalanceData::Parse(node["funds"]);
    if (node.Has("currency")) wallet->CurrencyInfo = Currency::Parse(node["currency"]);
    if (node.Has("coins")) wallet->LoyaltyCoin = LoyaltyBalanceInfo::Parse(node["coins"]);
    return wallet;
}

std::shared_ptr<Wallet> Wallet::Parse(std::string_view text) { return records::ParseText<Wallet>(text); }

} // namespace hv
