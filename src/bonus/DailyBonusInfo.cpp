/*
 * Turns the daily bonus answer into a tree of records. JSONToDailyBonus is the entry point: it
 * parses the text once and hands each nested node to the Parse of its record type. A part that
 * cannot be read leaves its pointer null without failing the others, so callers must test each
 * part before use.
 */
#include "bonus/DailyBonusInfo.h"
#include "slots/records/SlotGameSpinResponse.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/RecordReading.h"

namespace hv {

using records::HasMembers;

namespace {
// Narrows to int, so it suits only counts, days and tiers; amounts are read with Number() instead.
int IntOf(const Json& node) { return static_cast<int>(node.Int()); }
} // namespace

// The null result lets LoginBonus::Parse skip an entry without members.
std::shared_ptr<LoginDays> LoginDays::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto day = std::make_shared<LoginDays>();
    day->DayDescription = node["desc"].OptionalText();
    day->DayMultiplier = node["multiplier"].OptionalText();
    day->isCurrentDay = node["current"].Bool();
    day->isMaxDay = node["max"].Bool();
    day->isSpecialDay = node["specialOffer"].Bool();
    day->MultiplierValue = node["multiplierValue"].Number();
    day->Day = node["day"].Number();
    return day;
}

std::shared_ptr<LoginBonus> LoginBonus::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto bonus = std::make_shared<LoginBonus>();
    bonus->Coins = node["coins"].Number();
    bonus->CoinsOffered = node["coinsOffered"].Number();
    bonus->ConsecutiveDays = IntOf(node["consecutiveDays"]);
    bonus->Max = IntOf(node["max"]);
    bonus->DefaultDays = IntOf(node["defaultDays"]);
    bonus->LoginMultiplier = node["multiplier"].OptionalText();
    std::vector<std::shared_ptr<LoginDays>> days;
    // Skipped entries close the gap, so a position in the list need not match the entry's place in
    // the JSON; the Day field carries the number that was sent.
    for (const Json& element : node["days"].Elements())
        if (auto day = LoginDays::Parse(element)) days.push_back(std::move(day));
    // LoginDaysList is left untouched when no day was read, so an absent list and one without
    // usable entries look the same.
    if (!days.empty()) bonus->LoginDaysList = std::move(days);
    return bonus;
}

std::shared_ptr<LoyaltyBonus> LoyaltyBonus::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto bonus = std::make_shared<LoyaltyBonus>();
    bonus->Coins = node["coins"].Number();
    bonus->CoinsOffered = node["coinsOffered"].Number();
    bonus->VipTier = node["vipTier"].Number();
    bonus->VipTierVal = IntOf(node["vipTierVal"]);
    bonus->ImgUrl = node["img"].OptionalText();
    return bonus;
}

std::shared_ptr<FbBonus> FbBonus::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto bonus = std::make_shared<FbBonus>();
    bonus->Coins = node["coins"].Number();
    bonus->CoinsOffered = node["coinsOffered"].Number();
    bonus->Max = node["max"].Number();
    bonus->Conversion = node["conversion"].Bool();
    bonus->Fbconnect = node["fbconnect"].Bool();
    return bonus;
}

std::shared_ptr<TrellisBonus> TrellisBonus::Parse(const Json& node) {
    // Tests only for presence, unlike the other records here: a node that is present but has no
    // members still gives a record.
    if (!node.IsPresent()) return nullptr;
    auto bonus = std::make_shared<TrellisBonus>();
    bonus->Coins = node["coins"].Number();
    bonus->CoinsOffered = node["coinsOffered"].Text();
    bonus->HvRank = node["hvRank"].Text();
    bonus->VipTier = IntOf(node["vipTier"]);
    bonus->HvRankName = node["hvRankName"].Text();
    bonus->CardImage = node["img"].Text();
    bonus->LearnMore = node["learnMore"].Text();
    return bonus;
}

std::shared_ptr<Cases> Cases::Parse(const Json& node) {
    if (!HasMembers(node)) return nullptr;
    auto part = std::make_shared<Cases>();
    part->Coins = node["coins"].Number();
    part->CoinsOffered = node["coinsOffered"].Number();
    return part;
}

std::shared_ptr<DailyBonusInfo> DailyBonusInfo::JSONToDailyBonus(std::string_view text) {
    // Empty text gives null before the parser is called, and so does a node without members, so a
    // non-null result means there was something to read.
    if (text.empty()) return nullptr;
    Json node = Json::Parse(text);
    if (!HasMembers(node)) return nullptr;
    auto info = std::make_shared<DailyBonusInfo>();
    info->ChipsOffered = node["chipsOffered"].Number();
    info->CoinsOffered = node["coinsOffered"].Number();
    // The node is turned back into text because this reader is given text; the same goes for
    // "gameBns" below.
    if (node["chips"].IsPresent()) info->ChipsInfo = BalanceInfo::ToJson(node["chips"].Dump());
    if (node["soDays"].IsArray()) {
        // Set as soon as the key holds an array, so an empty array gives an empty list while a
        // missing key leaves SODays as constructed.
        auto& days = info->SODays.emplace();
        for (const Json& day : node["soDays"].Elements())
            days.push_back(IntOf(day));
    }
    if (node["gameBns"].IsPresent())
        info->SlotGameSpinResponse = hv::SlotGameSpinResponse::Parse(node["gameBns"].Dump());
    info->LoginBonus = hv::LoginBonus::Parse(node["loginBns"]);
    info->LoyaltyBonus = hv::LoyaltyBonus::Parse(node["lyltyBns"]);
    info->FbBonus = hv::FbBonus::Parse(node["fbBns"]);
    info->Cases = hv::Cases::Parse(node["cases"]);
    // The points have the same two fields as "cases", coins and coinsOffered, so they share its
    // record type.
    info->VipPoints = hv::Cases::Parse(node["vipPoints"]);
    // The key is checked first, so without it TrellisBonus keeps its initial value.
    if (node.Has("lyltyCoinsBns")) info->TrellisBonus = hv::TrellisBonus::Parse(node["lyltyCoinsBns"]);
    info->Description = node["desc"].OptionalText();
    return info;
}

} // namespace hv
