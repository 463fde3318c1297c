#pragma once
// One row of the daily goals: its order, title and description, the count reached of the target (one label or
// two), the reward, a tick and the completed look once done, a progress bar and, while under way, a picture of the
// stage reached (the first at a share of the target of one over the number of pictures, the last at the target).
// A count past its target fills the bar and no further; a target of 0 leaves the bar empty.
#include "app/core/AssetParser.h"
#include <string>
#include <vector>

namespace hv {

class ProgressBar;

class DailyQuestPopupItemHandler final : public AssetParser {
public:
    static void Describe(Class<DailyQuestPopupItemHandler>& c);
    static constexpr int kDefaultTextCount = 29;

    // Set in the template.
    bool isSingleMissionCount = false;
    Ref<Label> lblMissionTittle, lblMissionDescription, lblCompletedMission, lblTotalMission, lblMissionReward,
        lblSingleMission, lblOrder;
    Ref<Image> sprtTick, dailyCountSprite;
    Ref<Object> ActiveItem, CompletedItem, MissionCountGroup;
    std::vector<std::string> spriteList; // the stage pictures, first to last
    Ref<ProgressBar> goalProgressBar;    // 0 to 1
    int txtCount = kDefaultTextCount;    // the longest description shown whole

    /// Data: [Quest, ...].
    void SetAsset(Value target, const Args& dataList) override;
    /// The stage picture for a count of a target; nothing outside the stages.
    void CountSpriteAnimation(double endCount, double currentCount);
    /// The stage of a count, 0-based, or -1 for none.
    static int StageOf(double endCount, double currentCount, int stages);
};

} // namespace hv
