/*
 * Listens for goal counts from its first frame until it is destroyed, and draws every count record
 * found in a message. BroadcastMessage writes the text and the gauge itself and leaves the
 * pictures to two helpers, which keep the current pictures when they reject the counts. StageOf
 * holds the stage arithmetic apart from the widgets.
 */
#include "bonus/goals/DailyGoalsCountHandler.h"

#include "app/core/BroadcastManager.h"
#include "app/core/GorvikUtils.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "messages/payloads/DailyGoalsCountData.h"

#include <algorithm>

namespace hv {

HV_COMPONENT(DailyGoalsCountHandler);

void DailyGoalsCountHandler::Describe(Class<DailyGoalsCountHandler>& c) {
    c.Field("lblCountStatus", &DailyGoalsCountHandler::lblCountStatus);
    c.Field("completeCountColor", &DailyGoalsCountHandler::completeCountColor);
    c.Field("totalCountColor", &DailyGoalsCountHandler::totalCountColor);
    c.Field("sprtAnimation", &DailyGoalsCountHandler::sprtAnimation);
    c.Field("loader", &DailyGoalsCountHandler::loader);
    c.Field("dailGoalStatusAnim", &DailyGoalsCountHandler::dailGoalStatusAnim);
    c.Field("dailyCountSprite", &DailyGoalsCountHandler::dailyCountSprite);
    c.Field("spriteList", &DailyGoalsCountHandler::spriteList);
    c.Field("GoalCountSprites", &DailyGoalsCountHandler::GoalCountSprites);
    c.Field("completedIndicatorSprite", &DailyGoalsCountHandler::completedIndicatorSprite);
    c.Field("defaultIndicatorSprite", &DailyGoalsCountHandler::defaultIndicatorSprite);
}

void DailyGoalsCountHandler::OnFirstFrame() {
    BroadcastManager::AddListener(BroadcastKeys::DailyGoalsCount, Ref<Component>(this));
}

void DailyGoalsCountHandler::OnDestroyed() {
    // Undoes the registration made in OnFirstFrame, so key and component must match the ones used
    // there.
    BroadcastManager::RemoveListener(BroadcastKeys::DailyGoalsCount, Ref<Component>(this));
}

void DailyGoalsCountHandler::BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) {
    // Tested before the key, so an empty message is logged whatever its key.
    if (!datas || datas->Empty()) {
        LogInfo("Bonus", "Empty broad cast data received");
        return;
    }
    if (key != BroadcastKeys::DailyGoalsCount) return;
    for (const Value& item : *datas) {
        auto counts = item.As<DailyGoalsCountData>();
        if (!counts) continue;
        // The stage picture, the gauge and fillData depend on this label too: without it, only the
        // indicators and the loader below are updated.
        if (lblCountStatus) {
            lblCountStatus->Owner()->SetActive(true);
            // Each number gets a colour tag in square brackets: 3 of 5 becomes the first tag, "3
            // ", the second tag, then "/ 5".
            lblCountStatus->SetText("[" + GorvikUtils::ColorToHex(completeCountColor) + "]" +
                                    std::to_string(counts->complete) + " [" + GorvikUtils::ColorToHex(totalCountColor) +
                                    "]/ " + std::to_string(counts->total));
            // A total of 0 shows an empty gauge rather than a division by zero.
            fillData =
                counts->total > 0
                    ? std::clamp(static_cast<float>(counts->complete) / static_cast<float>(counts->total), 0.f, 1.f)
                    : 0.f;
            CountSpriteAnimation(counts->total, counts->complete);
            if (dailGoalStatusAnim) dailGoalStatusAnim->SetFillAmount(fillData);
        }
        if (sprtAnimation) sprtAnimation->SetActive(false);
        if (!GoalCountSprites.empty()) FillDailyGoalsCountInSprites(counts->total, counts->complete);
        if (loader) loader->SetActive(false);
    }
}

int DailyGoalsCountHandler::StageOf(int endCount, int currentCount, int stages) {
    // Rejects an empty picture list, a total of 0 or less and a count past its total, which also
    // keeps both divisions below from dividing by zero.
    if (stages <= 0 || endCount <= 0 || endCount < currentCount) return -1;
    // Whole-number percent per stage. With 3 stages the step is 33; 2 of 5 is 40 percent, and 40 /
    // 33 gives stage 1. 5 of 5 gives 100 / 33 = 3, which is held to the last stage, 2.
    const int step = 100 / stages;
    const int percent = static_cast<int>(static_cast<double>(currentCount) / endCount * 100);
    int stage = 0;
    // A percentage equal to the step stays at stage 0. More than 100 stages make the step 0, and
    // the first test then avoids the division.
    if (step > 0 && step < percent) stage = std::min(percent / step, stages - 1);
    return stage;
}

void DailyGoalsCountHandler::CountSpriteAnimation(int endCount, int currentCount) {
    const int stage = StageOf(endCount, currentCount, static_cast<int>(spriteList.size()));
    // A stage of 0 or more is below the list's size, so the index needs no further check.
    if (stage < 0 || !dailyCountSprite) return;
    dailyCountSprite->SetSprite(spriteList[static_cast<size_t>(stage)]);
}

void DailyGoalsCountHandler::FillDailyGoalsCountInSprites(int endCount, int currentCount) {
    if (GoalCountSprites.empty() || endCount <= 0 || endCount < currentCount) return;
    // Bounded by both numbers: 7 goals with 5 images draw 5 indicators, while 3 goals leave the
    // last two images as they were.
    for (int i = 0; i < endCount && i < static_cast<int>(GoalCountSprites.size()); ++i) {
        const std::string& sprite = i < currentCount ? completedIndicatorSprite : defaultIndicatorSprite;
        if (GoalCountSprites[static_cast<size_t>(i)] && !sprite.empty())
            GoalCountSprites[static_cast<size_t>(i)]->SetSprite(sprite);
    }
}

} // namespace hv
