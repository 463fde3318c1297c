#pragma once
// The profile and wallet block of a sign-in answer's user record ("profile"), and the whole answer of the social
// connect calls. Reading it updates the signed-in player: a display name that is not empty becomes the stored name,
// an avatar address that is not empty the stored avatar, and the display language switches the interface when the
// client knows it. Blocks that are absent, or empty where said, stay null.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

struct AuthSettingsInfo;
struct BalanceInfo;
struct LimitationInfo;
struct LoyaltyBalanceInfo;

/// The partner session: nothing for a block without members.
struct PartnerInfo : Record {
    std::string PartnerUserId, PartnerToken, PartnerProductId, PartnerSessionId;
    static std::shared_ptr<PartnerInfo> ToJson(std::string_view text);
};

/// One statistics row: wins, losses, draws and accuracy, as texts.
struct StaticsPropertyInfo : Record {
    std::string Win, Loss, Draw, Accuracy;
    static std::shared_ptr<StaticsPropertyInfo> ToJson(std::string_view text);
};

/// Sports and casino statistics rows; a list stays absent unless its array has an element.
struct GameStaticsInfo : Record {
    std::optional<std::vector<std::shared_ptr<StaticsPropertyInfo>>> Sports, Casino;
    static std::shared_ptr<GameStaticsInfo> ToJson(std::string_view text);
};

struct ProfileInfo : Record {
    std::string DisplayName;
    std::string Message; // "msg"
    std::string AvUrl;   // "avatar"
    std::string Dlang;
    std::shared_ptr<BalanceInfo> IgtWallet, Chips, Funds;
    std::shared_ptr<LoyaltyBalanceInfo> Loyalty; // "coins"
    std::shared_ptr<LimitationInfo> WdaLimit, DepositLimit;
    std::shared_ptr<PartnerInfo> Igt;
    std::shared_ptr<GameStaticsInfo> GameStatics; // "gameStatics"
    std::shared_ptr<AuthSettingsInfo> Settings;

    /// Despite its name, it reads the record from text; nothing for empty text or text that is no object.
    static std::shared_ptr<ProfileInfo> ToJson(std::string_view text);
};

} // namespace hv
