#pragma once
// The hourly bonus as the bonus service and the real-time lobby data send it: one record, or one record per lobby
// type. Missing keys read as 0 or empty text.
#include "base/Json.h"
#include "base/JsonRecord.h"
#include "base/Value.h"
#include "store/balance/BalanceInfo.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct HourlyBonusInfo : Record {
    std::shared_ptr<BalanceInfo> ChipsInfo; // "chipWallet": the balance after a collect
    std::shared_ptr<BalanceInfo> CoinsInfo; // "coinWallet"
    double ChipsBase = 0;
    int UserLvl = 0;
    int VipTier = 0;
    double ChipsOffered = 0;
    double CoinsOffered = 0;
    int TimeUntilNextBonus = 0;
    std::string Status; // READY, RUNNING; widgets add COLLECT for a countdown that ran out here
    std::string StartTime;
    double CollectRemainDuration = 0; // ms until the bonus can be collected
    double HourlyBonusEndTime = 0;    // seconds on the app's running clock; 0 until a widget sets it
    std::string LobbyType;

    static constexpr bool kNeedsMembers = true;
    static void Describe(JsonFields<HourlyBonusInfo>& f) {
        f.Field("chipWallet", &HourlyBonusInfo::ChipsInfo).Field("coinWallet", &HourlyBonusInfo::CoinsInfo);
        f.Field("coins", &HourlyBonusInfo::ChipsBase).Field("userLevel", &HourlyBonusInfo::UserLvl);
        f.Field("vipTier", &HourlyBonusInfo::VipTier).Field("chipsOffered", &HourlyBonusInfo::ChipsOffered);
        f.Field("coinsOffered", &HourlyBonusInfo::CoinsOffered)
            .Field("timerValue", &HourlyBonusInfo::TimeUntilNextBonus);
        f.Field("status", &HourlyBonusInfo::Status).Field("startTime", &HourlyBonusInfo::StartTime);
        f.Field("diffTime", &HourlyBonusInfo::CollectRemainDuration).Field("lobby", &HourlyBonusInfo::LobbyType);
    }
    /// Nothing for an absent node or one without members.
    static std::shared_ptr<HourlyBonusInfo> Parse(const Json& node) { return ReadShared<HourlyBonusInfo>(node); }
    static std::shared_ptr<HourlyBonusInfo> Parse(std::string_view text) { return ParseRecord<HourlyBonusInfo>(text); }
};

struct BonusInfo : Record {
    std::shared_ptr<hv::HourlyBonusInfo> HourlyBonusInfo;
    std::optional<std::vector<std::shared_ptr<hv::HourlyBonusInfo>>> HourlyBonusListInfo;

    /// Never nothing: text that is not an object with members gives an empty block.
    static std::shared_ptr<BonusInfo> Parse(std::string_view text);
    /// With a list: its record for the current lobby type (VIP lobby) or "DEFAULT"; nothing when none matches.
    /// Without: the single record, or a fresh empty one.
    std::shared_ptr<hv::HourlyBonusInfo> GetHourlyBonusInfo(bool isVipLobby) const;
    /// With a list: replaces the record of the same lobby type (moving it last); a new type is not added.
    /// Without: the record replaces the single one.
    void SetHourlyBonusInfo(const std::shared_ptr<hv::HourlyBonusInfo>& record);
};

} // namespace hv
