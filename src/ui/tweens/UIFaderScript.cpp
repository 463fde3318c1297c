/*
 * Keeps to one fade at a time: FadeIn and FadeOut stop the running task before they start
 * FadeCanvasGroup, which steps the alpha, waits and then notifies the listener. Stopping also
 * covers that wait, so a fade replaced during it is not reported.
 */
#include "ui/tweens/UIFaderScript.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "ui/tweens/IUIFader.h"
#include <algorithm>

namespace hv {

void UIFaderScript::Describe(Class<UIFaderScript>& c) {
    c.Field("uiElement", &UIFaderScript::uiElement);
    c.Method("FadeIn", &UIFaderScript::FadeIn);
    c.Method("FadeOut", &UIFaderScript::FadeOut);
}
HV_COMPONENT(UIFaderScript);

void UIFaderScript::OnCreated() {
    // The fade-in starts from nothing: showing the group fully until the first frame would flash it.
    if (uiElement) uiElement->SetAlpha(0);
}

void UIFaderScript::FadeIn() {
    GorvikUtils::Log("****** FadeInFadeIn *** ");
    StopTasks();
    Start(FadeCanvasGroup(uiElement, 0, 1, kFadeSeconds, false), "fade");
}

void UIFaderScript::FadeOut() {
    StopTasks();
    GorvikUtils::Log("****** FadeOut *** ");
    // Starts from the present alpha, so a panel caught at 0.4 during its fade-in goes down from
    // 0.4 without a jump; FadeIn starts from 0 instead.
    float from = uiElement ? uiElement->alpha : 0;
    Start(FadeCanvasGroup(uiElement, from, 0, kFadeSeconds, true), "fade");
}

Task UIFaderScript::FadeCanvasGroup(Ref<CanvasGroup> cg, float start, float end, float, bool isFadeOut) {
    if (!cg) co_return; // nothing to fade: the fade never ends and nobody is told
    float t = 0;
    while (true) {
        t += Engine::Get().GetClock().Delta();
        // The group may go away between two steps, so it is checked again before each use.
        if (!cg) co_return;
        // The elapsed seconds serve directly as the fraction, which fits a `kFadeSeconds` of 1.
        cg->SetAlpha(Lerp(start, end, t));
        LogDebug("fader", "alpha {}", cg->alpha);
        if (t >= kFadeSeconds) break;
        co_await FixedStep();
    }
    GorvikUtils::Log(std::string("isFadeout : ") + (isFadeOut ? "True" : "False"));
    co_await Seconds(kNoticeDelay);
    // The listener is read only now, so one set during the fade is still told. The cast gives null
    // for a component that does not implement IUIFader.
    if (auto* listener = dynamic_cast<IUIFader*>(mFadeCallback.Get())) listener->FadeComplete(isFadeOut);
    LogDebug("fader", "done");
}

} // namespace hv
