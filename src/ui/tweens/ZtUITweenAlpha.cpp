#include "ui/tweens/ZtUITweenAlpha.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

namespace hv {

void ZtUITweenAlpha::Describe(Class<ZtUITweenAlpha>& c) {
    c.Extends<ZtUITweenValue>();
    c.Field("stepsPerSecond", &ZtUITweenAlpha::stepsPerSecond);
}
HV_COMPONENT(ZtUITweenAlpha);

namespace {
/// A graphic that is neither a picture nor a text: particles, lines and the like.
Ref<Graphic> OtherGraphic(const Object& o) {
    for (auto& g : o.GetAll<Graphic>())
        if (!dynamic_cast<Image*>(g.Get()) && !dynamic_cast<Label*>(g.Get())) return g;
    return nullptr;
}
} // namespace

void ZtUITweenAlpha::OnCreated() {
    ZtUITweenValue::OnCreated();
    imageAlpha = Get<Image>();
    canvasAlpha = Get<CanvasGroup>();
    textAlpha = Get<Label>();
    if (!imageAlpha && !canvasAlpha && !textAlpha) renderAlpha = OtherGraphic(Obj());
}

void ZtUITweenAlpha::Push(float alpha) {
    if (canvasAlpha) canvasAlpha->SetAlpha(alpha);
    if (imageAlpha && !canvasAlpha) imageAlpha->SetColor(imageAlpha->color.WithAlpha(alpha));
    if (textAlpha) textAlpha->SetColor(textAlpha->color.WithAlpha(alpha));
    if (renderAlpha) renderAlpha->SetColor(renderAlpha->color.WithAlpha(alpha));
}

void ZtUITweenAlpha::Completed() {
    ZtUITweenValue::Completed();
    // In steps, the end of a leg that goes on shows at the next step; only the final end shows at once.
    if (stepsPerSecond > 0 && isPlaying) return;
    Push(value);
}

void ZtUITweenAlpha::OnFrame() {
    ZtUITweenValue::OnFrame();
    if (!Moving()) return;
    if (stepsPerSecond > 0) {
        // Steps on the clock, not on the tween's own time: tweens of one rate step on the same frames.
        const Clock& clock = Engine::Get().GetClock();
        const double now = IgnoreTimeScale ? clock.UnscaledTime() : clock.Time();
        const auto step = static_cast<int64_t>(now * stepsPerSecond);
        if (step == mShownStep) return;
        mShownStep = step;
    }
    Push(value);
}

} // namespace hv
