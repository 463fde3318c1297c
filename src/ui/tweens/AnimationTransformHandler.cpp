/*
 * Slides a graphic along one axis with a clip built from its start and end values. The first
 * enabling waits for the end of the frame, then runs Fit for the sizes and BuildClip for the clip,
 * in that order; later ones only call Play. From then on OnLateFrame watches the button and starts
 * or stops the slide when its interactable state changes.
 */
#include "ui/tweens/AnimationTransformHandler.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/widgets/Button.h"

namespace hv {

void AnimationTransformHandler::Describe(Class<AnimationTransformHandler>& c) {
    c.Field("startX", &AnimationTransformHandler::startX);
    c.Field("endX", &AnimationTransformHandler::endX);
    c.Field("startY", &AnimationTransformHandler::startY);
    c.Field("endY", &AnimationTransformHandler::endY);
    c.Field("timer", &AnimationTransformHandler::timer);
    c.Field("paddingForMaskX", &AnimationTransformHandler::paddingForMaskX);
    c.Field("paddingForMaskY", &AnimationTransformHandler::paddingForMaskY);
    c.Field("animateComponeneSize", &AnimationTransformHandler::animateComponeneSize);
    c.Field("_TransformAxis", &AnimationTransformHandler::_TransformAxis);
    c.Field("_TransformDirection", &AnimationTransformHandler::_TransformDirection);
    c.Field("_AnimateOnStart", &AnimationTransformHandler::_AnimateOnStart);
    c.Field("_AnimateMode", &AnimationTransformHandler::_AnimateMode);
    c.Field("isAutoSize", &AnimationTransformHandler::isAutoSize);
    c.Field("clipName", &AnimationTransformHandler::clipName);
    c.Method("Fit", &AnimationTransformHandler::Fit);
}
HV_COMPONENT(AnimationTransformHandler);

void AnimationTransformHandler::OnCreated() { _Animation = Get<ClipPlayer>(); }

void AnimationTransformHandler::OnEnabled() {
    if (init) {
        Play();
        return;
    }
    Start(BuildAtEndOfFrame(), "build");
}

Task AnimationTransformHandler::BuildAtEndOfFrame() {
    co_await EndOfFrame();
    // Without a ClipPlayer init stays false, so the next enabling comes back here instead of going
    // to Play.
    if (!_Animation) co_return;
    Fit();
    BuildClip();
    init = true;
}

void AnimationTransformHandler::Fit() {
    if (!isAutoSize) return;
    componentToTransform = Owner();
    maskParent = Obj().Parent();
    if (!maskParent) return;
    btn = maskParent->GetInParent<Button>();
    if (!btn) return;
    // Remembered as the last state seen, so that OnLateFrame reacts to later changes only and not
    // to the state found here.
    isButtonEnabled = btn->IsInteractable();
    btnRectTransForm = btn->Owner();
    Vec2 button = btnRectTransForm->Size();
    maskParent->SetSize(button - Vec2{paddingForMaskX, paddingForMaskY});
    const Placement& p = Obj().Place();
    Vec2 own = Obj().Size();
    if (_TransformAxis == TransformAxis::YAxis) {
        // A size set above zero in the template wins; otherwise the graphic's own size is stored
        // and later calls reuse it.
        if (animateComponeneSize.y <= 0) animateComponeneSize.y = own.y;
        // For a button 60 high, a graphic 20 high and a pivot of 0.5, a is 30 + 10 = 40: the slide
        // runs from -40 (BottomToTop) or 40 (any other direction) to 0.
        float a = button.y * p.pivot.y + animateComponeneSize.y * (1 - p.pivot.y);
        startY = _TransformDirection == TransformDirection::BottomToTop ? -a : a;
        endY = 0;
        Obj().SetPosition({p.position.x, startY});
        return;
    }
    if (animateComponeneSize.x <= 0) animateComponeneSize.x = own.x;
    // For a button 200 wide, a graphic 40 wide and a pivot of 0.5, a is 100 + 20 = 120:
    // LeftToRight runs from -120 to 120, any other direction from 120 to -120.
    float a = button.x * p.pivot.x + animateComponeneSize.x * (1 - p.pivot.x);
    startX = _TransformDirection == TransformDirection::LeftToRight ? -a : a;
    endX = -startX;
    Obj().SetPosition({startX, p.position.y});
}

// Fit must have run before this, as the curve is made from the current start and end values.
// Calling Fit alone later does not build a new clip.
void AnimationTransformHandler::BuildClip() {
    bool vertical = _TransformAxis == TransformAxis::YAxis;
    AnimationClip clip =
        AnimationClip::OneCurve(vertical ? AnimProperty::PositionY : AnimProperty::PositionX, Curve::Linear(),
                                vertical ? startY : startX, vertical ? endY : endX, timer);
    clip.name = clipName;
    _Animation->Play(std::move(clip), _AnimateMode);
    _Animation->Stop(); // built and held: Play below decides whether it runs
    if (_AnimateOnStart) Play();
}

bool AnimationTransformHandler::ButtonInteractable() const { return btn && btn->IsInteractable(); }

// A running clip is stopped first, so the slide starts over. While the button is not interactable
// the clip stays stopped until OnLateFrame sees a change.
void AnimationTransformHandler::Play() {
    if (!_Animation) return;
    StopAndReset();
    if (!_Animation->IsPlaying() && ButtonInteractable()) _Animation->Play();
}

void AnimationTransformHandler::StopAndReset() {
    if (_Animation && _Animation->IsPlaying()) _Animation->Stop();
    const Placement& p = Obj().Place();
    Obj().SetPosition({startX, p.position.y});
}

void AnimationTransformHandler::OnLateFrame() {
    if (!btn || !_Animation || btn->IsInteractable() == isButtonEnabled) return;
    isButtonEnabled = btn->IsInteractable();
    if (isButtonEnabled)
        Play();
    else
        StopAndReset();
}

} // namespace hv
