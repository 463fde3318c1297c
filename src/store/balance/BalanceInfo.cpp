/*
 * Holds the readers for balance, limit and animation records, which share one rule: a node without
 * members gives null, not a record of defaults. WalletData::Parse builds on
 * AnimateBalance::ParseJSON for its nested block and adds the time of reading. The other readers
 * work alone.
 */
#include "store/balance/BalanceInfo.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "store/balance/RecordReading.h"

namespace hv {

using records::HasMembers;

// Despite the name, text goes in and a record comes out.
std::shared_ptr<LoyaltyBalanceInfo> LoyaltyBalanceInfo::ToJson(std::string_view jsonData) {
    return records::ParseText<LoyaltyBalanceInfo>(jsonData);
}

std::shared_ptr<LoyaltyBalanceInfo> LoyaltyBalanceInfo::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto info = std::make_shared<LoyaltyBalanceInfo>();
    info->Balance = node["balance"].OptionalText();
    return info;
}

std::shared_ptr<LimitationInfo> LimitationInfo::ToJson(std::string_view jsonData) {
    if (jsonData.empty()) return nullptr;
    Json node = Json::Parse(jsonData);
    if (!HasMembers(node)) return nullptr;
    auto info = std::make_shared<LimitationInfo>();
    info->Allowed = node["allowed"].Bool();
    // The limits are kept as optional text, so a limit the server left out stays unset instead of
    // turning into an empty value.
    info->LimitMin = node["limitMin"].OptionalText();
    info->LimitMax = node["limitMax"].OptionalText();
    info->PerDay = node["perDay"].OptionalText();
    info->PerWeek = node["perWeek"].OptionalText();
    info->PerMonth = node["perMonth"].OptionalText();
    return info;
}

std::shared_ptr<AnimateBalance> AnimateBalance::ParseJSON(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto info = std::make_shared<AnimateBalance>();
    info->PlayAnimation = node["aplay"].Bool();
    info->PlaySound = node["snd"].Bool();
    return info;
}

std::shared_ptr<WalletData> WalletData::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto wallet = std::make_shared<WalletData>();
    wallet->Balance = node["balance"].Text();
    wallet->Purchased = node["purchased"].Text();
    wallet->TransactionType = node["txnType"].Text();
    // Null when the answer has no animation block, so readers must test the pointer before asking
    // for its flags.
    wallet->AnimateInfo = AnimateBalance::ParseJSON(node["animation"]);
    // This comes from the local clock, not the answer: reading the same text twice gives two
    // stamps. It counts from the start, so it can be compared only with readings from the same
    // run.
    wallet->ReceivedTime = static_cast<float>(Engine::Get().GetClock().RealSinceStart());
    return wallet;
}

} // namespace hv
