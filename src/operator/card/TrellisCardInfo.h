#pragma once
// The player's loyalty card as the profile answer carries it, with its rows, each row's button and the picker block
// of a conversion row. A card whose id is empty belongs to an account with no linked card.
#include "base/JsonRecord.h"
#include "base/Value.h"
#include "operator/records/TrellisnItemButtonAction.h"
#include <memory>
#include <string>
#include <vector>

namespace hv {

/// The picker of a conversion row: coins step from Min to Max by Incrementer, and each step is worth
/// ConversionRate (the starting amount is worth one step too). Up to five text lines, in key order.
struct TrellisConversionData : Record {
    std::string Title;
    std::vector<std::string> SubTitle;
    double Min = 0, Max = 0, ConversionRate = 0, Incrementer = 0;
    std::shared_ptr<TrellisnItemButtonAction> Action;
    static void Describe(JsonFields<TrellisConversionData>& f);
};

/// One row of the card: its key (a TrellisItemKeys name), texts, picker block and button.
struct TrellisItemData : Record {
    std::string ItemKey, Title, SubTitle, Value1, Value2;
    std::shared_ptr<TrellisConversionData> TrellisConversionItem;
    std::shared_ptr<TrellisnItemButtonAction> Action;
    static void Describe(JsonFields<TrellisItemData>& f) {
        f.Field("key", &TrellisItemData::ItemKey)
            .Field("title", &TrellisItemData::Title)
            .Field("subTitle", &TrellisItemData::SubTitle)
            .Field("value1", &TrellisItemData::Value1)
            .Field("value2", &TrellisItemData::Value2)
            .Field("popup", &TrellisItemData::TrellisConversionItem)
            .Field("action", &TrellisItemData::Action);
    }
};

struct TrellisCardInfo : Record {
    static constexpr bool kNeedsMembers = true;
    std::string id, firstName, lastName, rankName, image, bImage, viewBenefitsLink, balance;
    int rank = 0;
    std::vector<std::shared_ptr<TrellisItemData>> listItemData;
    static void Describe(JsonFields<TrellisCardInfo>& f);

    bool IsLinked() const { return !id.empty(); }
    /// The holder's name when the card has both parts, else `fallback`.
    std::string HolderName(const std::string& fallback) const;
};

/// The row keys; rows carry the member's name.
namespace TrellisItemKeys {
inline constexpr const char* MZD = "MZD";
inline constexpr const char* CLCTZD = "CLCTZD"; // loyalty coins to card dollars
inline constexpr const char* CLCTC = "CLCTC";   // loyalty coins to chips
inline constexpr const char* LC = "LC";
inline constexpr const char* PP = "PP";
inline constexpr const char* CASETOCHIPS = "CASETOCHIPS";
} // namespace TrellisItemKeys

namespace TrellisActionCommand {
inline constexpr const char* Trl_None = "";
inline constexpr const char* Trl_Register = "LOGIN";
inline constexpr const char* Trl_Link = "LINK";
inline constexpr const char* Trl_Convert = "CONVERT";
inline constexpr const char* Trl_AuthenticatNow = "ACTIVATE_ACCOUNT";
} // namespace TrellisActionCommand

/// What the loyalty-card screen reads of the player's profile answer.
struct LoyaltyProfile : Record {
    static constexpr bool kNeedsMembers = true;
    std::string displayName, avatar, openIdUrl, chips, coins;
    std::shared_ptr<TrellisCardInfo> card;
    static void Describe(JsonFields<LoyaltyProfile>& f);
};

/// The answer of the attach and of every conversion request.
struct AttachTrellisCardResponse : Record {
    static constexpr bool kNeedsMembers = true;
    static constexpr const char* kSuccess = "SUCCESS";
    static constexpr const char* kFailure = "FAILURE";
    std::string status, message, balance, purchased, coins;
    std::shared_ptr<TrellisCardInfo> card;
    static void Describe(JsonFields<AttachTrellisCardResponse>& f);
};

} // namespace hv
