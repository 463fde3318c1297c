/*
 * Keeps the quest it is given, fills in the number and tick, and on a tap shows the quest's text
 * in one of two bubbles. A named task hides the bubble again, and isTipShowing tells the next tap
 * whether such a task is still waiting.
 */
#include "bonus/journey/JourneyQuestHandler.h"

#include "bonus/goals/QuestRecords.h"
#include "engine/Object.h"
#include "engine/widgets/Label.h"

namespace hv {

HV_COMPONENT(JourneyQuestHandler);

void JourneyQuestHandler::Describe(Class<JourneyQuestHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("sprtTipLeft", &JourneyQuestHandler::sprtTipLeft);
    c.Field("sprtTipRight", &JourneyQuestHandler::sprtTipRight);
    c.Field("labelLeft", &JourneyQuestHandler::labelLeft);
    c.Field("labelRight", &JourneyQuestHandler::labelRight);
    c.Field("order", &JourneyQuestHandler::order);
    c.Field("tick", &JourneyQuestHandler::tick);
    c.Field("_TipDirection", &JourneyQuestHandler::_TipDirection);
    c.Field("_TipAutoHideDuration", &JourneyQuestHandler::_TipAutoHideDuration);
    c.Method("OnClickQuest", &JourneyQuestHandler::OnClickQuest);
}

void JourneyQuestHandler::SetAsset(Value, const Args& dataList) {
    // Items are told apart by type, not position; one that is missing leaves the earlier quest or
    // direction in place.
    for (const Value& item : dataList) {
        if (auto quest = item.As<Quest>())
            mQuest = quest;
        else if (auto direction = item.Get<TipDirection>())
            _TipDirection = *direction;
    }
    if (!mQuest) return;
    SetText(order, mQuest->order);
    if (tick) tick->SetActive(mQuest->status == QuestStatus::COMP);
}

void JourneyQuestHandler::OnClickQuest() {
    // The old countdown has to stop first, or it would hide the renewed tip too early. With 3
    // seconds, taps at 0 s and 2 s hide the tip at 5 s.
    if (isTipShowing) StopTasks("JourneyTip");
    Ref<Object> bubble;
    Ref<Label> label;
    // A left tip without its bubble or label falls through to the right one.
    if (_TipDirection == TipDirection::Left && sprtTipLeft && labelLeft) {
        bubble = sprtTipLeft;
        label = labelLeft;
    } else if (sprtTipRight && labelRight) {
        bubble = sprtTipRight;
        label = labelRight;
    } else {
        return;
    }
    label->SetText(mQuest ? mQuest->msg : std::string());
    bubble->SetActive(true);
    isTipShowing = true;
    Start(HideTip(), "JourneyTip");
}

Task JourneyQuestHandler::HideTip() {
    co_await Seconds(_TipAutoHideDuration);
    // Both sides are hidden, since the direction may have changed between two taps.
    if (sprtTipLeft) sprtTipLeft->SetActive(false);
    if (sprtTipRight) sprtTipRight->SetActive(false);
    isTipShowing = false;
}

} // namespace hv
