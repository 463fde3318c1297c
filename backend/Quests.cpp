/*
 * Moves each player's daily goals and journey on with the spins, pays the chips they earn and
 * builds the answers that show them. A spin enters through CountSpin(), which counts the goals,
 * then the journey, posts rewards to the store's ledger and pushes messages to the player's
 * socket. Progress lives in account.data, but the once-only ledger references, not those counts,
 * keep a reward from being paid twice. DailyGoals(), Journey() and GoalsDone() only read that
 * state, while SetProgress() overwrites it without paying.
 */
#include "backend/Quests.h"

#include "backend/Account.h"
#include "backend/ServerClock.h"
#include "backend/ServiceContext.h"
#include "backend/SocketServer.h"
#include "backend/Store.h"

#include <algorithm>
#include <array>

namespace hv::quests {

namespace {

constexpr const char* kGoalsKey = "goals";
constexpr const char* kJourneyKey = "journey";
constexpr const char* kNotification = "Notification";
constexpr int64_t kSetReward = 25000; // for all three goals of a day

// The id has three uses: the member of today's state that holds the count, a part of the ledger
// reference and a part of the message's uuid. Renaming one drops the day's count and lets a goal
// already paid be paid again.
struct Goal {
    const char* id;
    const char* title;
    const char* msg;
    int64_t target, reward;
};

/// Today's goals, in the order the pop-up lists them. Each counts what its id names: spins, chips bet, chips won.
constexpr std::array<Goal, 3> kGoals{{
    {"spins", "Spin 20 times", "Spin 20 times on any machine", 20, 5000},
    {"bets", "Bet 50,000 chips", "Bet 50,000 chips in all", 50000, 10000},
    {"wins", "Win 10,000 chips", "Win 10,000 chips in all", 10000, 10000},
}};

struct Stage {
    const char* id;
    const char* title;
    std::array<int64_t, 3> spins;   // each quest's spins
    std::array<int64_t, 3> rewards; // and its chips
};

/// The journey's stages; its quests are counted one after another over the whole road.
constexpr std::array<Stage, 3> kStages{{
    {"stage-1", "First steps", {10, 20, 30}, {2000, 3000, 5000}},
    {"stage-2", "On the road", {40, 50, 60}, {6000, 8000, 10000}},
    {"stage-3", "Royal finish", {80, 100, 150}, {12000, 15000, 30000}},
}};
// Must equal the length of the arrays in Stage, since it turns a place on the road into a stage
// and an index into them.
constexpr int kQuestsPerStage = 3;
constexpr int kJourneyQuests = static_cast<int>(kStages.size()) * kQuestsPerStage;

const char* Status(int64_t obtained, int64_t target) {
    if (obtained >= target) return "COMP";
    return obtained > 0 ? "PROG" : "ACTV";
}

Json QuestJson(const std::string& id, const std::string& title, const std::string& msg, int order, int64_t target,
               int64_t obtained, int64_t reward) {
    // The stored counts run on past the target, so 63,000 chips bet of 50,000 show as 50,000.
    const int64_t shown = std::clamp<int64_t>(obtained, 0, target);
    Json quest = Json::MakeObject();
    quest.SetText("id", id)
        .SetText("title", title)
        .SetText("msg", msg)
        .SetText("order", std::to_string(order))
        .SetText("originalCnt", std::to_string(target))
        .SetText("obtainedCnt", std::to_string(shown))
        .SetText("rewardVal", std::to_string(reward))
        .SetText("status", Status(shown, target));
    return quest;
}

/// Today's counts; a state of an earlier day reads as nothing done.
Json Today(const ServiceContext& context, const Account& account) {
    // Nothing is written back here: yesterday's object stays in the account until CountGoals() or
    // SetProgress() replaces it, so a reader must come through this function to see a new day
    // start from nothing.
    Json state = account.data[kGoalsKey];
    if (state.IsObject() && state["day"].Int() == context.clock.Day()) return state;
    Json fresh = Json::MakeObject();
    fresh.SetText("day", std::to_string(context.clock.Day()));
    return fresh;
}

int Done(const Json& today) {
    return static_cast<int>(
        std::count_if(kGoals.begin(), kGoals.end(), [&](const Goal& g) { return today[g.id].Int() >= g.target; }));
}

void Push(ServiceContext& context, const Account& account, const std::string& key, const Json& data, bool popup,
          const std::string& uuid) {
    Json notif = Json::MakeObject();
    notif.SetText("key", key).SetText("typ", popup ? "0" : "1").Set("data", data);
    if (popup) notif.SetText("vtyp", "T1");
    Json response = Json::MakeObject();
    response.Set("notif", notif).SetText("uuid", uuid);
    context.sockets.Push(account.id, kNotification, response);
}

// Call it after the ledger post, so that the balance already holds the chips named in "purchased".
Json Reward(const Account& account, int64_t chips) {
    Json reward = Json::MakeObject();
    reward.SetText("balance", std::to_string(account.Chips())).SetText("purchased", std::to_string(chips));
    return reward;
}

Json Counts(int done) {
    Json counts = Json::MakeObject();
    counts.SetText("complete", std::to_string(done)).SetText("total", std::to_string(kGoals.size()));
    return counts;
}

void CountGoals(ServiceContext& context, Account& account, int64_t totalBet, int64_t totalWin) {
    Json today = Today(context, account);
    const std::string day = today["day"].Text();
    const int doneBefore = Done(today);
    for (const Goal& goal : kGoals) {
        // The string_view makes this compare the text; two plain char pointers would be compared
        // by address. An id other than these two counts chips won.
        const int64_t step = goal.id == std::string_view("spins")  ? 1
                             : goal.id == std::string_view("bets") ? totalBet
                                                                   : totalWin;
        const int64_t before = today[goal.id].Int();
        const int64_t after = before + std::max<int64_t>(0, step);
        today.SetText(goal.id, std::to_string(after));
        // Only the spin that crosses the target goes on: from 19 to 20 spins pays, from 20 to 21
        // does not.
        if (before >= goal.target || after < goal.target) continue;
        // Reached with this spin: the goal pays once a day, and the last of the set pays the set's reward as well.
        const int done = Done(today);
        int64_t reward = goal.reward;
        const std::string reference = "goal " + account.Id() + " " + day + " ";
        // The post can be refused although the target was just crossed, for example when
        // SetProgress() put a paid goal's count back. The goal's part of the reward is then 0, but
        // the set's reward is still tried.
        if (!context.store.Post(
                account,
                {.amount = goal.reward, .kind = ledger::kGoal, .reference = reference + goal.id, .once = true}))
            reward = 0;
        // The count of goals done already includes this one, since its new count was stored above.
        // If wins is the third goal reached, the player gets 10,000 + 25,000 and one pop-up naming
        // 35,000.
        if (done == static_cast<int>(kGoals.size()) &&
            context.store.Post(
                account, {.amount = kSetReward, .kind = ledger::kGoal, .reference = reference + "all", .once = true}))
            reward += kSetReward;
        if (reward == 0) continue;
        Json data = Counts(done);
        data.Set("chips", Reward(account, reward)).SetText("id", goal.id).SetText("title", goal.title);
        Push(context, account, "DAILY_GOAL_REWARD", data, true, "goal-" + account.Id() + "-" + day + "-" + goal.id);
    }
    account.data.Set(kGoalsKey, today);
    const int doneAfter = Done(today);
    if (doneAfter != doneBefore)
        Push(context, account, "DAILY_GOALS", Counts(doneAfter), false, "goals-" + account.Id() + "-" + day);
}

struct JourneyQuestRef {
    const Stage* stage;
    int inStage;
};

// Index 4 gives the second stage and inStage 1, which JourneyQuestId() names "stage-2-2". The
// index must be below kJourneyQuests, for 9 would point past the last stage.
JourneyQuestRef QuestAt(int index) {
    return {&kStages[static_cast<size_t>(index / kQuestsPerStage)], index % kQuestsPerStage};
}

std::string JourneyQuestId(const JourneyQuestRef& q) {
    return std::string(q.stage->id) + "-" + std::to_string(q.inStage + 1);
}

// The number of quests finished as well as the index of the one under way; kJourneyQuests means
// the road is done. The clamp keeps a stored value from reaching outside the stage table.
int JourneyIndex(const Account& account) {
    return static_cast<int>(std::clamp<int64_t>(account.data[kJourneyKey]["quest"].Int(), 0, kJourneyQuests));
}

void CountJourney(ServiceContext& context, Account& account) {
    Json state = account.data[kJourneyKey].IsObject() ? account.data[kJourneyKey] : Json::MakeObject();
    const int index = JourneyIndex(account);
    if (index >= kJourneyQuests) return;
    const JourneyQuestRef quest = QuestAt(index);
    // Each spin counts one, whatever its bet. The tenth spin of the first quest brings 9 to 10,
    // stores quest 1 with count 0 and pays 2,000.
    const int64_t count = state["count"].Int() + 1;
    const int64_t target = quest.stage->spins[static_cast<size_t>(quest.inStage)];
    if (count < target) {
        state.SetText("quest", std::to_string(index)).SetText("count", std::to_string(count));
        account.data.Set(kJourneyKey, state);
        return;
    }
    // The journey moves on before the post, so a refused reward still leaves the player on the
    // next quest, only without a message.
    state.SetText("quest", std::to_string(index + 1)).SetText("count", "0");
    account.data.Set(kJourneyKey, state);
    const int64_t reward = quest.stage->rewards[static_cast<size_t>(quest.inStage)];
    const std::string id = JourneyQuestId(quest);
    if (!context.store.Post(
            account,
            {.amount = reward, .kind = ledger::kGoal, .reference = "journey " + account.Id() + " " + id, .once = true}))
        return;
    Json data = Json::MakeObject();
    data.Set("chips", Reward(account, reward)).SetText("id", id);
    Push(context, account, "JOURNEY_QUEST_REWARD", data, true, "journey-" + account.Id() + "-" + id);
}

} // namespace

void CountSpin(ServiceContext& context, Account& account, int64_t totalBet, int64_t totalWin) {
    if (!account.data.IsObject()) return;
    // The goals go first, so a balance sent with a journey reward already includes what the goals
    // paid in the same spin.
    CountGoals(context, account, totalBet, totalWin);
    CountJourney(context, account);
}

int GoalsDone(const ServiceContext& context, const Account& account) { return Done(Today(context, account)); }

Json DailyGoals(const ServiceContext& context, const Account& account) {
    const Json today = Today(context, account);
    const int done = Done(today);
    Json list = Json::MakeArray();
    Json current = Json::MakeArray();
    int order = 0;
    for (const Goal& goal : kGoals) {
        list.Push(QuestJson(goal.id, goal.title, goal.msg, ++order, goal.target, today[goal.id].Int(), goal.reward));
        // Names just the first goal not yet reached, and stays empty once all are.
        if (today[goal.id].Int() < goal.target && !current.HasMembers()) current.PushText(goal.id);
    }
    Json group =
        QuestJson(kGroupId, "All of today's goals", "Reach every goal for a bonus", 0, kGoals.size(), done, kSetReward);
    group.SetText("order", "");
    group.Set("currentQuest", current).Set("quests", list);
    group.SetText("expiryDate", std::to_string((context.clock.Day() + 1) * ServerClock::kDayMs));
    return group;
}

Json Journey(const ServiceContext& context, const Account& account) {
    const int index = JourneyIndex(account);
    const int64_t count = account.data[kJourneyKey]["count"].Int();
    Json stages = Json::MakeArray();
    Json currentStage = Json::MakeArray();
    int64_t total = 0;
    for (size_t s = 0; s < kStages.size(); ++s) {
        const Stage& stage = kStages[s];
        Json quests = Json::MakeArray();
        Json current = Json::MakeArray();
        int64_t stageReward = 0;
        int stageDone = 0;
        for (int q = 0; q < kQuestsPerStage; ++q) {
            const int flat = static_cast<int>(s) * kQuestsPerStage + q;
            const int64_t target = stage.spins[static_cast<size_t>(q)];
            // With index 4, quests 0 to 3 show their full target, quest 4 shows the stored count
            // and the later ones show 0.
            const int64_t obtained = flat < index ? target : flat == index ? count : 0;
            const JourneyQuestRef ref{&stage, q};
            quests.Push(QuestJson(JourneyQuestId(ref), "Spin " + std::to_string(target) + " times",
                                  "Spin " + std::to_string(target) + " times for " +
                                      std::to_string(stage.rewards[static_cast<size_t>(q)]) + " chips",
                                  flat + 1, target, obtained, stage.rewards[static_cast<size_t>(q)]));
            // A finished road has index 9, which no quest matches, so both current lists stay
            // empty.
            if (flat == index) {
                current.PushText(JourneyQuestId(ref));
                currentStage.PushText(stage.id);
            }
            if (flat < index) ++stageDone;
            stageReward += stage.rewards[static_cast<size_t>(q)];
        }
        // A stage is counted in quests, and its reward is the sum of theirs, 10,000 for the first.
        // CountJourney() pays per quest, so neither this sum nor the journey's 91,000 is paid on
        // top.
        Json group = QuestJson(stage.id, stage.title, stage.title, static_cast<int>(s) + 1, kQuestsPerStage, stageDone,
                               stageReward);
        group.Set("currentQuest", current).Set("quests", quests);
        stages.Push(group);
        total += stageReward;
    }
    Json journey =
        QuestJson(kJourneyId, "The royal road", "Nine quests in three stages", 0, kJourneyQuests, index, total);
    journey.SetText("avatar", context.BaseUrl() + "/lobby/art/journey_avatar.svg");
    journey.Set("currentGroup", currentStage).Set("group", stages);
    return journey;
}

// CountGoals() takes a count set at or past its target as already crossed, so that goal pays
// nothing on the day's later spins. Setting spins to 19 lets the next spin pay it, if it was not
// paid before.
void SetProgress(ServiceContext& context, Account& account, const Json& counts) {
    Json today = Today(context, account);
    for (const Goal& goal : kGoals)
        if (counts.Has(goal.id)) today.SetText(goal.id, std::to_string(std::max<int64_t>(0, counts[goal.id].Int())));
    account.data.Set(kGoalsKey, today);
    if (counts.Has("journeyQuest") || counts.Has("journeyCount")) {
        Json state = Json::MakeObject();
        state.SetText("quest", std::to_string(std::clamp<int64_t>(counts["journeyQuest"].Int(), 0, kJourneyQuests)))
            .SetText("count", std::to_string(std::max<int64_t>(0, counts["journeyCount"].Int())));
        account.data.Set(kJourneyKey, state);
    }
}

} // namespace hv::quests
