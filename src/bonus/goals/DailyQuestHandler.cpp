/*
 * Forwards clicks to DailyGoalsLoader, which makes a new loader and request for each one; the
 * component keeps no state of its own.
 */
#include "bonus/goals/DailyQuestHandler.h"

#include "bonus/goals/DailyGoalsLoader.h"

namespace hv {

HV_COMPONENT(DailyQuestHandler);

void DailyQuestHandler::Describe(Class<DailyQuestHandler>& c) {
    c.Method("OnClickDailyGoal", &DailyQuestHandler::OnClickDailyGoal);
}

void DailyQuestHandler::OnClickDailyGoal() { DailyGoalsLoader::GetDailyGoals(); }

void DailyQuestHandler::OnClickDailyQuest(const std::string& id) { DailyGoalsLoader::GetQuest(id); }

} // namespace hv
