#pragma once
// The daily goals pop-up: one row a goal, then a closing row for the whole set, the set's counts and a countdown
// to the goals' end. The rows are filled once the opening animation has ended (at once when it is switched off);
// nothing is fetched again while it is open, and at the end of the countdown it stays as it is.
#include "app/core/AssetParser.h"
#include <memory>

namespace hv {

class CountDownTimer;
class ListViewManager;
struct GroupQuest;

class DailyQuestPopupHandler final : public AssetParser {
public:
    static void Describe(Class<DailyQuestPopupHandler>& c);

    // Set in the template.
    Ref<CountDownTimer> countDownTimer;
    bool disablePopupAnimation = false;
    Ref<ListViewManager> _ListViewManager;
    Ref<Label> lblOriginalCount, lblObtainCount;

    /// Data: [GroupQuest].
    void SetAsset(Value target, const Args& dataList) override;
    void PopupTurnedOn() override;
    void PopupTurnedOff() override { DeInit(); }
    void OnClickClose() { DeInit(); }
    void FillDailyGoalsList(const std::shared_ptr<GroupQuest>& group);

private:
    std::shared_ptr<GroupQuest> gQuest;
};

} // namespace hv
