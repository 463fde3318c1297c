/*
 * Draws one quest into its row. SetAsset writes the texts, the counts and the progress bar, then
 * lets the quest's status choose between the active and the completed look. The stage picture is
 * chosen only for a quest that is not done, through CountSpriteAnimation and StageOf.
 */
#include "bonus/goals/DailyQuestPopupItemHandler.h"

#include "app/core/GorvikUtils.h"
#include "bonus/goals/QuestRecords.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

#include <cmath>

namespace hv {

HV_COMPONENT(DailyQuestPopupItemHandler);

void DailyQuestPopupItemHandler::Describe(Class<DailyQuestPopupItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("isSingleMissionCount", &DailyQuestPopupItemHandler::isSingleMissionCount);
    c.Field("lblMissionTittle", &DailyQuestPopupItemHandler::lblMissionTittle);
    c.Field("lblMissionDescription", &DailyQuestPopupItemHandler::lblMissionDescription);
    c.Field("lblCompletedMission", &DailyQuestPopupItemHandler::lblCompletedMission);
    c.Field("lblTotalMission", &DailyQuestPopupItemHandler::lblTotalMission);
    c.Field("lblMissionReward", &DailyQuestPopupItemHandler::lblMissionReward);
    c.Field("lblSingleMission", &DailyQuestPopupItemHandler::lblSingleMission);
    c.Field("lblOrder", &DailyQuestPopupItemHandler::lblOrder);
    c.Field("sprtTick", &DailyQuestPopupItemHandler::sprtTick);
    c.Field("dailyCountSprite", &DailyQuestPopupItemHandler::dailyCountSprite);
    c.Field("ActiveItem", &DailyQuestPopupItemHandler::ActiveItem);
    c.Field("CompletedItem", &DailyQuestPopupItemHandler::CompletedItem);
    c.Field("MissionCountGroup", &DailyQuestPopupItemHandler::MissionCountGroup);
    c.Field("spriteList", &DailyQuestPopupItemHandler::spriteList);
    c.Field("goalProgressBar", &DailyQuestPopupItemHandler::goalProgressBar);
    c.Field("txtCount", &DailyQuestPopupItemHandler::txtCount);
}

void DailyQuestPopupItemHandler::SetAsset(Value, const Args& dataList) {
    // Only the first element is read. Empty data or an element of another type leaves the row
    // unchanged.
    auto quest = dataList.Empty() ? nullptr : dataList[0].As<Quest>();
    if (!quest) return;
    // An empty order or title keeps the text already on the label, whereas the description below
    // is written even when empty.
    if (!quest->order.empty()) SetText(lblOrder, quest->order);
    if (!quest->title.empty()) SetText(lblMissionTittle, quest->title);
    SetText(lblMissionDescription, GorvikUtils::WrapText(quest->msg, txtCount));
    const std::string obtained = GorvikUtils::ConvertLargeNumberToMetrics(quest->obtainedCnt);
    const std::string target = GorvikUtils::ConvertLargeNumberToMetrics(quest->originalCnt);
    if (isSingleMissionCount) {
        SetText(lblSingleMission, obtained + " / " + target);
    } else if (MissionCountGroup && lblCompletedMission && lblTotalMission) {
        MissionCountGroup->SetActive(true);
        lblCompletedMission->SetText(obtained);
        lblTotalMission->SetText(target);
    }
    SetText(lblMissionReward, GorvikUtils::ConvertWesternFormat(quest->rewardVal));
    // Status alone decides: a quest at 5 of 5 that is still PROG keeps the active look and shows
    // the last stage picture.
    const bool done = quest->status == QuestStatus::COMP;
    if (sprtTick) sprtTick->Owner()->SetActive(done);
    if (goalProgressBar) goalProgressBar->SetValue(static_cast<float>(quest->Progress()));
    // Both objects are switched in either branch, so a row filled again does not keep its earlier
    // look. Without a CompletedItem, a done row leaves ActiveItem as it is.
    if (!done) {
        if (ActiveItem) ActiveItem->SetActive(true);
        if (CompletedItem) CompletedItem->SetActive(false);
        CountSpriteAnimation(quest->originalCnt, quest->obtainedCnt);
    } else if (CompletedItem) {
        CompletedItem->SetActive(true);
        if (ActiveItem) ActiveItem->SetActive(false);
    }
}

int DailyQuestPopupItemHandler::StageOf(double endCount, double currentCount, int stages) {
    // Also returns -1 below the first share, which would otherwise give a negative index. The
    // negated comparison rejects a target that is not a number as well.
    if (stages <= 0 || !(endCount > 0) || endCount < currentCount || currentCount < endCount / stages) return -1;
    // Counts the full shares reached, less one. With 4 stages and a target of 100 a share is 25: a
    // count of 50 gives 2 - 1 = 1, 100 gives 3, and 20 was turned away above.
    // DailyGoalsCountHandler::StageOf differs, giving 2 for the same half, so the two are not
    // interchangeable.
    const int stage = static_cast<int>(std::floor(currentCount / (endCount / stages))) - 1;
    return stage < stages ? stage : -1;
}

void DailyQuestPopupItemHandler::CountSpriteAnimation(double endCount, double currentCount) {
    const int stage = StageOf(endCount, currentCount, static_cast<int>(spriteList.size()));
    // An empty picture name leaves the current picture in place.
    if (stage < 0 || !dailyCountSprite || spriteList[static_cast<size_t>(stage)].empty()) return;
    dailyCountSprite->SetSprite(spriteList[static_cast<size_t>(stage)]);
}

} // namespace hv
