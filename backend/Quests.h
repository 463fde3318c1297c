#pragma once
// The player's goals: three daily goals that start again each day of the server's calendar (a number of spins, the
// chips bet and the chips won on the reel machines), and a journey, a road of quests in stages that goes on across
// days. Every spin of a reel machine moves them on. A goal or quest reached pays its chips once, through the
// ledger, and is told to the player over the real-time socket: the daily goals as DAILY_GOAL_REWARD (a pop-up with
// the goals done of all and the reward) and DAILY_GOALS (the count the menus show), a journey's quest as
// JOURNEY_QUEST_REWARD. The last daily goal of a day also pays the whole set's reward.
//
// State, one member of the account's data each: "goals" {"day", "spins", "bets", "wins"} and "journey" {"quest",
// "count"} (the quest under way, counted over the whole road, and its spins so far).
#include "base/Json.h"

#include <cstdint>
#include <string>

namespace hv {

struct Account;
class ServiceContext;

namespace quests {

inline constexpr const char* kGroupId = "daily";
inline constexpr const char* kJourneyId = "royal-road";

/// Counts a reel machine's spin towards today's goals and the journey, pays what it completes and pushes the news.
void CountSpin(ServiceContext& context, Account& account, int64_t totalBet, int64_t totalWin);
/// Today's goals as a quest group: {"id", "title", "msg", counts, "rewardVal", "status", "expiryDate",
/// "currentQuest", "quests"}.
Json DailyGoals(const ServiceContext& context, const Account& account);
/// The journey: its own quest keys, "avatar", "currentGroup" and "group" (the stages, each a quest group).
Json Journey(const ServiceContext& context, const Account& account);
/// Today's goals done, of all.
int GoalsDone(const ServiceContext& context, const Account& account);
/// Sets today's counts that the object names ("spins", "bets", "wins") and, with "journeyQuest" and
/// "journeyCount", where the journey stands; nothing is paid for counts set so.
void SetProgress(ServiceContext& context, Account& account, const Json& counts);

} // namespace quests

} // namespace hv
