#pragma once
// The player's streak of episodes played and their entries into the prize drawing, with the loyalty balance
// (the suitcase). The join answer, the games list and the drawing's acceptance carry it, and it is pushed alone.
#include "app/core/Chips.h"
#include "base/JsonRecord.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct StreakInfo : Record {
    static constexpr bool kNeedsMembers = true;
    std::string Streak, UserEntry, TotalEntry;
    std::shared_ptr<hv::Chips> Coins;
    static void Describe(JsonFields<StreakInfo>& f) {
        f.Field("currentStreak", &StreakInfo::Streak).Field("userEntries", &StreakInfo::UserEntry);
        f.Field("totalEntries", &StreakInfo::TotalEntry);
        f.Custom([](const Json& node, StreakInfo& out) { out.Coins = hv::Chips::Parse(node["coins"]); });
    }
    /// Nothing for a missing node or one without members.
    static std::shared_ptr<StreakInfo> Parse(const Json& node) { return ReadShared<StreakInfo>(node); }
};

} // namespace hv
