/*
 * Reads the hourly bonus block from JSON text and picks or replaces the record for a lobby. Once
 * HourlyBonusListInfo is set, even to an empty list, both the getter and the setter use it and
 * ignore the single record.
 */
#include "bonus/BonusInfo.h"
#include "app/core/UserProperty.h"
#include "store/balance/BalanceInfo.h"
#include "store/balance/RecordReading.h"
#include <algorithm>

namespace hv {

using records::HasMembers;

namespace {
constexpr const char* kDefaultLobby = "DEFAULT";
} // namespace

std::shared_ptr<BonusInfo> BonusInfo::Parse(std::string_view text) {
    auto block = std::make_shared<BonusInfo>();
    Json node = Json::Parse(text);
    if (!HasMembers(node)) return block;
    if (node["hourlyBonus"].IsPresent()) block->HourlyBonusInfo = HourlyBonusInfo::Parse(node["hourlyBonus"]);
    if (node["hourlyBonusList"].IsPresent()) {
        // Set before any element is read, so a present key with no usable records still switches
        // the block to list mode.
        auto& list = block->HourlyBonusListInfo.emplace();
        for (const Json& element : node["hourlyBonusList"].Elements())
            if (auto record = HourlyBonusInfo::Parse(element)) list.push_back(record);
    }
    return block;
}

std::shared_ptr<HourlyBonusInfo> BonusInfo::GetHourlyBonusInfo(bool isVipLobby) const {
    if (HourlyBonusListInfo) {
        // A VIP lobby with no lobby type set looks for a record whose own type is empty.
        const std::string wanted = isVipLobby ? UserProperty::LobbyType.value_or("") : kDefaultLobby;
        for (const auto& record : *HourlyBonusListInfo)
            if (record->LobbyType == wanted) return record;
        return nullptr;
    }
    // The fresh record is not stored in the block, so changes made to it are lost unless passed to
    // SetHourlyBonusInfo.
    return HourlyBonusInfo ? HourlyBonusInfo : std::make_shared<hv::HourlyBonusInfo>();
}

void BonusInfo::SetHourlyBonusInfo(const std::shared_ptr<hv::HourlyBonusInfo>& record) {
    if (!record) return;
    if (!HourlyBonusListInfo) {
        HourlyBonusInfo = record;
        return;
    }
    auto& list = *HourlyBonusListInfo;
    auto same =
        std::find_if(list.begin(), list.end(), [&](const auto& r) { return r->LobbyType == record->LobbyType; });
    if (same == list.end()) return;
    list.erase(same);
    list.push_back(record);
}

} // namespace hv
