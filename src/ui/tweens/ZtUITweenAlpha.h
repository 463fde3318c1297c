#pragma once
// A number tween pushed as alpha into its own object: the CanvasGroup there (an Image on the object is then left
// alone), else the Image; a Label always; any other graphic (particles, lines) only when there is none of the
// three.
//
//   <CanvasGroup/><ZtUITweenAlpha startValue="0" endValue="1" duration="0.3" playOnStart="true"/>
#include "ui/tweens/ZtUITweenValue.h"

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

    void OnCreated() override;
    void Completed() override;
    void OnFrame() override;

private:
    void Push(float alpha);
};

} // namespace hv
