#pragma once
// The goals buttons of a menu or a bar: today's daily goals, or a quest group by its id.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class DailyQuestHandler final : public Component {
public:
    static void Describe(Class<DailyQuestHandler>& c);
    void OnClickDailyGoal();
    void OnClickDailyQuest(const std::string& id);
};

} // namespace hv
