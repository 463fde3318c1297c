#pragma once
// The plain bonus wheel: one wedge for each text of the server's wheel result (as many as it has pictures for),
// turned by its spin button to the wedge the result names, by the number of wedges built, so that the wedge under
// the pointer is the one paid. Wedge j sits at -180 - b/2 + j*b degrees (b = 360/n); the pointer is at the middle
// of wedge 0's place. When it has stopped it tells its listener Stopped and then Collect.
#include "bonus/wheel/AbstractCasinoWheel.h"
#include "bonus/wheel/UIWheelRotationEffect.h"
#include "engine/Task.h"
#include <string>
#include <vector>

namespace hv {

class Button;

class WheelCasino final : public AbstractCasinoWheel {
public:
    static constexpr float kFirstWedgeAngle = -180;
    static void Describe(Class<WheelCasino>& c);

    std::string wedgeTemplate; // child 0 a radially filled picture, child 1 a label
    Ref<Object> wheelBase;
    Ref<UIWheelRotationEffect> mWheelRotationEffect;
    std::string _finalLockSound;
    std::string buttonDownClip;
    int itemCount = 12; // the most wedges the wheel can show
    std::vector<std::string> splitsSpriteArr;
    float WheelStopPlayWaitSec = 0.01f;
    float WheelStartDelay = 0.01f;
    Ref<Object> spinBtnBgToHide;
    Ref<Button> spinButton;
    float labelRadius = 0; // where the wedges' labels sit; 0 leaves them where the wedge template has them

    void SetAsset(Value target, const Args& dataList) override;
    void SpinCasinoWheel();

    /// The wedge under the pointer as the wheel stands; -1 without wedges.
    int WedgeUnderPointer() const;
    std::string WedgeText(int wedge) const;
    /// Whether the pointer's ticks are on: from just after a spin starts.
    bool TicksOn() const { return mTicksOn; }

    void OnCreated() override;

private:
    void OnRotation(UIWheelRotationEffect::RotateStatus status);
    Task Spin();
    Task SpinButtonBack();
    std::vector<std::string> mTexts;
    bool mTicksOn = false;
};

} // namespace hv
