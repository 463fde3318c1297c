/*
 * Takes a quest group, writes its counts at once and holds the group back until the pop-up has
 * turned on. PopupTurnedOn then fills the list, starts the countdown and releases the group. With
 * disablePopupAnimation set, SetAsset fills them itself.
 */
#include "bonus/goals/DailyQuestPopupHandler.h"

#include "base/NumberFormat.h"
#include "bonus/goals/QuestRecords.h"
#include "engine/widgets/Label.h"
#include "ui/lists/ListViewManager.h"
#include "ui/timers/CountDownTimer.h"

namespace hv {

HV_COMPONENT(DailyQuestPopupHandler);

void DailyQuestPopupHandler::Describe(Class<DailyQuestPopupHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("countDownTimer", &DailyQuestPopupHandler::countDownTimer);
    c.Field("disablePopupAnimation", &DailyQuestPopupHandler::disablePopupAnimation);
    c.Field("_ListViewManager", &DailyQuestPopupHandler::_ListViewManager);
    c.Field("lblOriginalCount", &DailyQuestPopupHandler::lblOriginalCount);
    c.Field("lblObtainCount", &DailyQuestPopupHandler::lblObtainCount);
    c.Method("OnClickClose", &DailyQuestPopupHandler::OnClickClose);
}

void DailyQuestPopupHandler::SetAsset(Value, const Args& dataList) {
    std::shared_ptr<GroupQuest> group;
    // If the data holds several groups, the last one wins; with none, the pop-up stays untouched.
    for (const Value& item : dataList)
        if (auto found = item.As<GroupQuest>()) group = found;
    if (!group) return;
    gQuest = group;
    if (disablePopupAnimation) FillDailyGoalsList(gQuest);
    SetText(lblOriginalCount, FormatShortest(group->originalCnt));
    SetText(lblObtainCount, FormatShortest(group->obtainedCnt));
}

void DailyQuestPopupHandler::PopupTurnedOn() {
    if (!gQuest) return;
    FillDailyGoalsList(gQuest);
    // Released after use, so a further PopupTurnedOn does not rebuild the list unless SetAsset has
    // supplied a group again.
    gQuest.reset();
}

void DailyQuestPopupHandler::FillDailyGoalsList(const std::shared_ptr<GroupQuest>& group) {
    if (!group) return;
    // QuestList already ends with the whole-group row, which GroupQuest::Parse appends.
    if (_ListViewManager) _ListViewManager->SetList(group->QuestList);
    if (countDownTimer) countDownTimer->SetTimer(group->expiryDate, {}, true);
}

} // namespace hv
