#pragma once
// The daily bonus as the bonus service answers it: today's totals, the wheel's result, and one part per source (the
// login streak, the VIP tier, the social sign-in, the cases, the VIP points and the loyalty card). Every daily-bonus
// pop-up is handed one of these.
//
// Missing keys read as 0, false or empty text, except where a member is optional: those stay nothing when their key
// is missing. A part whose object is absent or empty is nothing, but for the loyalty card, where an empty object is
// an empty part (a player without a linked card).
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct BalanceInfo;
struct SlotGameSpinResponse;

/// One day of the login streak.
struct LoginDays : Record {
    std::optional<std::string> DayDescription; // "desc"
    std::optional<std::string> DayMultiplier;  // "multiplier"
    bool isCurrentDay = false;                 // "current"
    bool isMaxDay = false;                     // "max"
    bool isSpecialDay = false;                 // "specialOffer"
    double MultiplierValue = 0;                // "multiplierValue"
    double Day = 0;                            // "day"
    static std::shared_ptr<LoginDays> Parse(const Json& node);
};

/// The login streak's part.
struct LoginBonus : Record {
    double Coins = 0;
    double CoinsOffered = 0;                                              // what the login part pays today
    int ConsecutiveDays = 0;                                              // today's day number in the streak
    int Max = 0;                                                          // the last day number of the track
    int DefaultDays = 0;                                                  // the first day number of the track
    std::optional<std::string> LoginMultiplier;                           // "multiplier"
    std::optional<std::vector<std::shared_ptr<LoginDays>>> LoginDaysList; // "days": nothing when none parsed
    static std::shared_ptr<LoginBonus> Parse(const Json& node);
};

/// The VIP tier's part.
struct LoyaltyBonus : Record {
    double Coins = 0;
    double CoinsOffered = 0;
    double VipTier = 0;
    int VipTierVal = 0;
    std::optional<std::string> ImgUrl; // "img"
    static std::shared_ptr<LoyaltyBonus> Parse(const Json& node);
};

/// The social sign-in's part.
struct FbBonus : Record {
    double Coins = 0;
    double CoinsOffered = 0;
    double Max = 0;
    bool Conversion = false;
    bool Fbconnect = false;
    static std::shared_ptr<FbBonus> Parse(const Json& node);
};

/// The loyalty card's part. An empty rank means the player has no linked card.
struct TrellisBonus : Record {
    double Coins = 0;
    std::string CoinsOffered; // a text, not a number
    std::string HvRank;
    int VipTier = 0;
    std::string HvRankName;
    std::string CardImage; // "img": the card picture's address
    std::string LearnMore;
    /// Nothing for an absent node; an object without members gives an empty part.
    static std::shared_ptr<TrellisBonus> Parse(const Json& node);
};

/// The cases' part, and the VIP points' (the same shape).
struct Cases : Record {
    double Coins = 0;
    double CoinsOffered = 0;
    static std::shared_ptr<Cases> Parse(const Json& node);
};

struct DailyBonusInfo : Record {
    // Filled by no reply: only an older pop-up reads them.
    double ChipsBase = 0;
    int ConseqDays = 0;
    int UserLvl = 0;
    double VipTier = 0;
    std::string VipTierValue;

    double ChipsOffered = 0; // today's total
    double CoinsOffered = 0;
    std::shared_ptr<BalanceInfo> ChipsInfo; // "chips"
    std::optional<std::vector<int>> SODays; // "soDays": the streak's days that carry a special offer
    std::shared_ptr<hv::SlotGameSpinResponse> SlotGameSpinResponse; // "gameBns": the wheel's result
    std::shared_ptr<hv::LoginBonus> LoginBonus;                     // "loginBns"
    std::shared_ptr<hv::LoyaltyBonus> LoyaltyBonus;                 // "lyltyBns"
    std::shared_ptr<hv::FbBonus> FbBonus;                           // "fbBns"
    std::shared_ptr<hv::Cases> Cases;                               // "cases"
    std::shared_ptr<hv::Cases> VipPoints;                           // "vipPoints"
    std::shared_ptr<hv::TrellisBonus> TrellisBonus;                 // "lyltyCoinsBns"
    std::optional<std::string> Description;                         // "desc"

    /// Nothing for text that is not an object with members.
    static std::shared_ptr<DailyBonusInfo> JSONToDailyBonus(std::string_view text);
};

} // namespace hv
