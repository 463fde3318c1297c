#pragma once
// Slides the left drawer: its tab opens and closes it. Open, it uncovers at most `totalSlotsCount` slots; a
// background shows behind it while it is open and a blocker covers it while it is closed. A drawer without slots
// does not move.
#include "engine/Registry.h"
#include "engine/Task.h"

namespace hv {

class HvLeftDrawerManager;
class Label;

enum class LeftDrawerStatus { OPEN = 0, CLOSE = 1, NONE = 2 };

class HvLeftDrawerController final : public Component {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static void Describe(Class<HvLeftDrawerController>& c);

    Ref<HvLeftDrawerManager> _LeftDrawerHandler;
    Ref<Label> imgArrow; // the tab's arrow
    std::string arrowOpen = "‹", arrowClosed = "›";
    Ref<Object> goBackGround;
    Ref<Object> leftTrayPanel;
    Ref<Object> leftTrayBlocker;
    float totalSlotsCount = 3;
    float offset = 0;
    int spacing = 12;
    float fromInitialPosX = 0;
    LeftDrawerStatus LftStatus = LeftDrawerStatus::NONE;

    void OnClickLeftDrawer();
    void SetLeftTrayPosition();
    /// Where the open tray's edge goes: its closed place moved by the uncovered slots and their gaps.
    static float OpenPosition(float closedX, float itemWidth, float totalSlots, int items, int spacing, float offset);

    void OnCreated() override;

private:
    Task Slide(float toX);
};

} // namespace hv
