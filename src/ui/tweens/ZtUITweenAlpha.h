#pragma once
// A number tween pushed as alpha into its own object: the CanvasGroup there (an Image on the object is then left
// alone), else the Image; a Label always; any other graphic (particles, lines) only when there is none of the
// three.
//
//   <CanvasGroup/><ZtUITweenAlpha startValue="0" endValue="1" duration="0.3" playOnStart="true"/>
//
// `stepsPerSecond` (0: every frame) lets a slow, soft change (a glow's pulse) show fewer, larger steps: every
// change redraws the whole screen, and an endless pulse at the full frame rate kept an untouched lobby drawing.
#include "ui/tweens/ZtUITweenValue.h"
#include <cstdint>

namespace hv {

class CanvasGroup;
class Graphic;
class Image;
class Label;

class ZtUITweenAlpha : public ZtUITweenValue {
public:
    static void Describe(Class<ZtUITweenAlpha>& c);

    Ref<Image> imageAlpha;
    Ref<CanvasGroup> canvasAlpha;
    Ref<Label> textAlpha;
    Ref<Graphic> renderAlpha;
    float stepsPerSecond = 0;

    void OnCreated() override;
    void Completed() override;
    void OnFrame() override;

private:
    void Push(float alpha);
    int64_t mShownStep = -1;
};

} // namespace hv
