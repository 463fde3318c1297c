#pragma once
// A highlight that slides across (or into) the masked area of a button while the button is interactable, on a
// one-curve clip it builds for its ClipPlayer. When the button stops being interactable the highlight jumps back
// to its start and waits; when it is interactable again the slide starts over.
//
//   <Object name="Mask" anchor="fill"><Clip/>
//     <Object name="Sheen" size="40 90"><Image .../><ClipPlayer playOnEnable="false"/>
//       <AnimationTransformHandler isAutoSize="true" timer="1.2" _AnimateMode="Loop"/></Object></Object>
//
// With `isAutoSize` the mask takes the button's size less the padding, and the start and end come from the button's
// and the graphic's sizes: across the whole button on the x axis, from above or below into the centre on the y axis.
#include "base/EnumNames.h"
#include "engine/Math.h"
#include "engine/Registry.h"
#include "engine/anim/AnimationClip.h"
#include "engine/widgets/WidgetFields.h"
#include <string>

namespace hv {

class Button;
class ClipPlayer;

enum class TransformAxis : int32_t { XAxis = 0, YAxis = 1 };
enum class TransformDirection : int32_t { LeftToRight = 0, TopToBottom = 1, RightToLeft = 2, BottomToTop = 3 };
HV_ENUM_NAMES(TransformAxis, XAxis, YAxis)
HV_ENUM_NAMES(TransformDirection, LeftToRight, TopToBottom, RightToLeft, BottomToTop)

class AnimationTransformHandler : public Component {
public:
    static void Describe(Class<AnimationTransformHandler>& c);

    float startX = 0, endX = 0, startY = 0, endY = 0;
    float timer = 1;
    float paddingForMaskX = 0, paddingForMaskY = 0;
    Vec2 animateComponeneSize;
    TransformAxis _TransformAxis = TransformAxis::XAxis;
    TransformDirection _TransformDirection = TransformDirection::LeftToRight;
    bool _AnimateOnStart = true;
    WrapMode _AnimateMode = WrapMode::Once;
    bool isAutoSize = false;
    Ref<Object> maskParent;
    Ref<Object> btnRectTransForm;
    Ref<Object> componentToTransform;
    Ref<ClipPlayer> _Animation;
    bool init = false;
    std::string clipName = "clip_animate";
    Ref<Button> btn;
    bool isButtonEnabled = false;

    /// Runs the sizing step again.
    void Fit();
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

private:
    Task BuildAtEndOfFrame();
    void BuildClip();
    void Play();
    void StopAndReset();
    bool ButtonInteractable() const;
};

} // namespace hv
