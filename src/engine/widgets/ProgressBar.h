#pragma once
/// Shows a 0..1 value: `fill` stretched along `direction`, or `fillImage` filled, and `label` with the value
/// through `format` ("{0}" is the whole percentage). With `duration` > 0 changes run smoothly over that time.
#include "engine/Registry.h"
#include "engine/widgets/WidgetFields.h"

namespace hv {

class Image;
class Label;

class ProgressBar : public Component {
public:
    static void Describe(Class<ProgressBar>& c);

    float value = 0;
    SlideDirection direction = SlideDirection::LeftToRight;
    Ref<Object> fill;
    Ref<Image> fillImage;
    Ref<Label> label;
    std::string format = "{0}%";
    float duration = 0;

    float Value() const { return value; }
    /// What is shown now (behind `value` while a smooth change runs).
    float Shown() const { return mShown; }
    void SetValue(float v);
    void SetValueImmediately(float v);

    void OnCreated() override;
    void OnFrame() override;

private:
    void Show(float v);
    float mShown = 0, mFrom = 0, mElapsed = 0;
};

} // namespace hv
