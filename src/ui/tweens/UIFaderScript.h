#pragma once
// Fades a CanvasGroup in or out over one second of scaled time, then, half a second later, tells its listener which
// fade ended. It fades in by itself before its first frame. A new fade cancels a running one without a word.
//
//   <Object name="Panel"><CanvasGroup/><UIFaderScript uiElement="."/> ... </Object>
//
// Contract: a fade lasts one second whatever alpha it starts from; its first step runs at once, the others at fixed
// steps. Without a group nothing changes and no listener is told; with the time scale at 0 it does not advance.
#include "engine/Registry.h"

namespace hv {

class CanvasGroup;

class UIFaderScript : public Component {
public:
    static constexpr float kFadeSeconds = 1;
    static constexpr float kNoticeDelay = 0.5f;
    static void Describe(Class<UIFaderScript>& c);

    Ref<CanvasGroup> uiElement;
    /// The listener: a component that implements IUIFader (anything else is not told).
    Ref<Component> mFadeCallback;

    void FadeIn();
    void FadeOut();
    void SetFadeCallback(Ref<Component> fadeCB) { mFadeCallback = fadeCB; }
    Task FadeCanvasGroup(Ref<CanvasGroup> cg, float start, float end, float lerpTime, bool isFadeOut);

    void OnCreated() override;
    void OnFirstFrame() override { FadeIn(); }
};

} // namespace hv
