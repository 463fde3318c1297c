#pragma once
// The daily goals' counter of a menu or button: "3 / 5" in two colours, a gauge filled to the share done, a stage
// picture and one indicator a goal. It follows DailyGoalsCount messages (a notification of the server, or the
// goal-reached pop-up closing); each redraws it whole. A total of 0 empties the gauge; a count past its total
// updates the text and the gauge (held full) but not the stage or the indicators.
#include "app/core/IBroadcastListner.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class Image;
class Label;

class DailyGoalsCountHandler final : public Component, public IBroadcastListner {
public:
    static void Describe(Class<DailyGoalsCountHandler>& c);

    // Set in the template.
    Ref<Label> lblCountStatus;
    Color completeCountColor{1, 1, 1, 1}, totalCountColor{1, 1, 1, 1};
    Ref<Object> sprtAnimation, loader;
    Ref<Image> dailGoalStatusAnim; // the gauge
    Ref<Image> dailyCountSprite;
    std::vector<std::string> spriteList; // the stage pictures
    std::vector<Ref<Image>> GoalCountSprites;
    std::string completedIndicatorSprite, defaultIndicatorSprite;

    void OnFirstFrame() override;
    void OnDestroyed() override;
    void BroadcastMessage(BroadcastKeys key, const std::optional<Args>& datas) override;
    void CountSpriteAnimation(int endCount, int currentCount);
    void FillDailyGoalsCountInSprites(int endCount, int currentCount);
    float FillData() const { return fillData; }
    /// The stage picture of a count, 0-based, or -1 for none.
    static int StageOf(int endCount, int currentCount, int stages);

private:
    float fillData = 0;
};

} // namespace hv
