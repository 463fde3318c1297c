#pragma once
// A colour from `startingColor` to `endColor`, pushed into the Image, the Label and any other graphic of its own
// object while it moves. At the end the result is set to the end colour but not pushed: the targets keep the last
// colour of the leg.
#include "engine/Math.h"
#include "ui/tweens/ZtUITweenBase.h"

namespace hv {

class Graphic;
class Image;
class Label;

class ZtUITweenColor : public ZtUITweenBase {
public:
    static void Describe(Class<ZtUITweenColor>& c);
    static constexpr Color kDefaultColor{0, 0, 0, 255};

    Color startingColor = kDefaultColor;
    Color endColor = kDefaultColor;
    Color startingColorOriginal = kDefaultColor;
    Color endColorOriginal = kDefaultColor;
    Color colorResults = kDefaultColor;
    Ref<Image> imageColor;
    Ref<Label> textColor;
    Ref<Graphic> materialColor;

    void OnCreated() override;
    /// Only SingleAndSwitch turns a playing tween back; other styles go on as they are.
    void Begin() override;
    void PlayReverse() override;
    void SwitchTargets() override { std::swap(startingColor, endColor); }
    void UpdateDefaultTargets() override;
    void Completed() override;
    void OnFrame() override;
};

} // namespace hv
