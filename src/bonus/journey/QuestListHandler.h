#pragma once
// The quest chooser of the menu: fetches the player's quests and asks which to open; "Daily goals" opens the
// first group of goals. A list without a group of goals opens nothing.
#include "bonus/goals/QuestRecords.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include "net/AlertDialogInfo.h"
#include "net/HTTPResponse.h"
#include <memory>

namespace hv {

class DailyQuestHandler;
class JourneyHandler;

class QuestListHandler final : public Component {
public:
    static void Describe(Class<QuestListHandler>& c);
    static constexpr const char* kDailyQuestCommand = "DQ";

    // Set in the template.
    Ref<DailyQuestHandler> mDailyQuestHandler;
    Ref<JourneyHandler> mJourneyHandler;

    void OnClickQuest();
    void GetQuestsListener(const HTTPResponse& response);
    void OnChosen(const std::shared_ptr<AlertDialogInfo>& answer);

private:
    std::shared_ptr<QuestCategories> mQuestCategories;
};

} // namespace hv
