#pragma once
// The daily bonus's wheel: one wedge for each text of the server's wheel result, turned to the wedge the result
// names by the spin button, a tap on the wheel or the fast-forward button, with a chase of lights while it waits.
// When it begins to stop it plays the lock sound, shows the win panel and rolls the amount won up from 0; when it
// has stopped it tells its listener Stopped and then Collect. The pop-up that holds it does the rest.
//
// The wheel turns by the number of wedges it built, so the wedge under the pointer is the one the server paid.
// Wedge j sits at rotateStartAngle - a/2 + j*a (a = 360/n) on the wedge wheel; the pointer is at the middle of wedge
// 0's place, and a spin to wedge k ends with the wedge wheel at -(k*a + turns*360).
#include "bonus/wheel/AbstractCasinoWheel.h"
#include "bonus/wheel/HVUIWheelRotationEffect.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include <string>
#include <vector>

namespace hv {

class Button;
class Image;
class TweenAlpha;
class UILabelIncrementEffects;
struct SlotGameSpinResponse;

class HVWheelCasino final : public AbstractCasinoWheel {
public:
    static constexpr int kMostWedges = 16;
    static void Describe(Class<HVWheelCasino>& c);

    std::string wedgeTemplate;
    Ref<Object> wheelBase;
    Ref<HVUIWheelRotationEffect> mWheelRotationEffect;
    std::string _finalLockSound; // clip names
    std::string buttonDownClip;
    std::string spinBtnSound;
    int itemCount = kMostWedges; // the most wedges the art can show
    float WheelStopPlayWaitSec = 0.01f;
    float WheelStartDelay = 0.01f;
    Ref<Button> spinButton;
    Ref<Button> fastForwardBtn;
    bool hideFFBtnOnSpinStop = true;
    std::vector<Ref<TweenAlpha>> lightAnimation; // the bulbs of the chase
    float lightDelay = 0.5f;
    float lightDuration = 0.5f;
    bool isParallelAnimation = false;
    float rotateStartAngle = -180;
    float rotateEndAngle = 180;
    std::vector<Color> wedgeColors; // the slices' colours, in turn
    Ref<Object> _SpinButtonActiveSprite;
    Ref<Object> _SpinButtonInActiveSprite;
    Ref<Object> _WinPanel;
    std::string spinWinAmount;
    Ref<UILabelIncrementEffects> SpinWinAmountLabel;

    /// Builds the wedges from the first spin result of the data; a result without reels or texts builds none.
    void SetAsset(Value target, const Args& dataList) override;

    void OnSpinButtonClick();
    void OnClickFastForward();
    /// A tap released on the wheel itself.
    void OnWheelTap();
    void SpinCasinoWheel();
    void SetSpinButtonState(bool isActive);
    void UIWheelRotationStateChange(HVUIWheelRotationEffect::RotateStatus status);

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    void MakeSpinButtonInactive();
    void ClearWedges();
    Task Spin();
    Task SpinButtonBack();
    Task LightChase();
    std::vector<Ref<Object>> mWedges;
};

} // namespace hv
