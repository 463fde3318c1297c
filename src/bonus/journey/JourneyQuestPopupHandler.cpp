/*
 * Fills the title and progress, places a spot for each quest there is room for, then works out the
 * current group and quest and passes their positions and progress to the path handler. Spots and
 * road use the same numbering, group times questsPerGroup plus quest, so they line up only if both
 * components have the same questsPerGroup. The spots are drawn even when no current quest is found
 * and the road stays as it was.
 */
#include "bonus/journey/JourneyQuestPopupHandler.h"

#include "bonus/goals/QuestRecords.h"
#include "bonus/journey/JourneyPathHandler.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

#include <algorithm>

namespace hv {

HV_COMPONENT(JourneyQuestPopupHandler);

void JourneyQuestPopupHandler::Describe(Class<JourneyQuestPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("_OddSpot", &JourneyQuestPopupHandler::_OddSpot);
    c.Field("_EvenSpot", &JourneyQuestPopupHandler::_EvenSpot);
    c.Field("spotHolders", &JourneyQuestPopupHandler::spotHolders);
    c.Field("tipDirections", &JourneyQuestPopupHandler::tipDirections);
    c.Field("questsPerGroup", &JourneyQuestPopupHandler::questsPerGroup);
    c.Field("mJourneyPathHandler", &JourneyQuestPopupHandler::mJourneyPathHandler);
    c.Field("lblTitle", &JourneyQuestPopupHandler::lblTitle);
    c.Field("lblProgress", &JourneyQuestPopupHandler::lblProgress);
    c.Method("OnClickClose", &JourneyQuestPopupHandler::OnClickClose);
}

namespace {
constexpr const char* kChannel = "Quest";

// Null entries are passed over, the first of several equal ids wins, and -1 means not found.
template <class T> int IndexOf(const std::vector<std::shared_ptr<T>>& items, const std::string& id) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i] && items[i]->id == id) return static_cast<int>(i);
    return -1;
}
} // namespace

void JourneyQuestPopupHandler::SetAsset(Value, const Args& dataList) {
    auto journey = dataList.FirstAs<JourneyQuest>();
    if (!journey || journey->groups.empty() || spotHolders.empty()) return;
    if (journey->overAllJourneyQuestInfo) {
        SetText(lblTitle, journey->overAllJourneyQuestInfo->title);
        SetText(lblProgress, FormatShortest(journey->overAllJourneyQuestInfo->obtainedCnt) + " / " +
                                 FormatShortest(journey->overAllJourneyQuestInfo->originalCnt));
    }
    // The spots: quest j of group i on its place, odd and even places in their own looks.
    for (size_t i = 0; i < journey->groups.size(); ++i) {
        const auto& quests = journey->groups[i]->quests;
        // Quests beyond questsPerGroup are dropped, since they would take the places of the next
        // group.
        for (size_t j = 0; j < quests.size() && static_cast<int>(j) < questsPerGroup; ++j) {
            // With 3 quests a group, quest 2 of group 1 goes to place 1 * 3 + 2 = 5. A shorter
            // group leaves its remaining places empty, so the next group still starts on its own.
            const size_t place = i * static_cast<size_t>(questsPerGroup) + j;
            if (place >= spotHolders.size() || !spotHolders[place]) continue;
            // Places count from 0 but the looks count from 1: place 0 is the first spot and gets
            // _OddSpot, place 1 gets _EvenSpot.
            const std::string& spot = place % 2 == 1 ? _EvenSpot : _OddSpot;
            if (spot.empty()) continue;
            Ref<Object> made = Engine::Get().GetAssets().Instantiate(spot, spotHolders[place]);
            // A direction list shorter than the places is allowed; the rest open to the left.
            const TipDirection tip = place < tipDirections.size() ? tipDirections[place] : TipDirection::Left;
            if (auto handler = made ? made->Get<JourneyQuestHandler>() : Ref<JourneyQuestHandler>())
                handler->SetAsset({}, Args{Value(quests[j]), Value(tip)});
        }
    }
    if (!mJourneyPathHandler) return;
    std::string groupId;
    if (!journey->currentGroup.empty()) {
        groupId = journey->currentGroup.front();
    } else if (journey->overAllJourneyQuestInfo && journey->overAllJourneyQuestInfo->status == QuestStatus::COMP) {
        LogInfo(kChannel, "journey completed");
        // A finished journey has no current group, so the last one stands in and the road is
        // revealed to its end.
        groupId = journey->groups.back()->id;
    } else {
        LogInfo(kChannel, "current group is empty");
        // Neither under way nor finished: there is no position to show, so the road is left alone.
        return;
    }
    const int groupIndex = IndexOf(journey->groups, groupId);
    if (groupIndex < 0) return;
    const auto& group = journey->groups[static_cast<size_t>(groupIndex)];
    std::string questId;
    // The same choice one level down: the current quest, or the last quest of a finished group.
    // Otherwise questId stays empty and the lookup below is expected to fail.
    if (!group->currentQuest.empty())
        questId = group->currentQuest.front();
    else if (group->overAllQuestInfo && group->overAllQuestInfo->status == QuestStatus::COMP && !group->quests.empty())
        questId = group->quests.back()->id;
    else
        LogInfo(kChannel, "current quest is empty");
    const int questIndex = IndexOf(group->quests, questId);
    if (questIndex < 0) {
        LogInfo(kChannel, "Current quest is empty");
        return;
    }
    const auto& quest = group->quests[static_cast<size_t>(questIndex)];
    // SetPath also reveals the paths of the quests before this one, so one call is enough for the
    // whole road.
    mJourneyPathHandler->SetPath(groupIndex, questIndex, quest->obtainedCnt, quest->originalCnt, journey->avatar);
}

} // namespace hv
