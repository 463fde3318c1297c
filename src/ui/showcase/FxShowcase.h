#pragma once
// Keeps the gallery pages of tweens and effects at work: fades a panel in and out, replays a sequence, taps a few
// controls, bursts sparks at chosen spots, disables one helper's control and switches a slide's button on and off.
// Every field is optional.
#include "engine/Registry.h"
#include "ui/tweens/IUIFader.h"
#include <vector>

namespace hv {

class Button;
class UIAnimHelper;
class UIFaderScript;
class ZtUITweenSequence;

class FxShowcase : public Component, public IUIFader {
public:
    static void Describe(Class<FxShowcase>& c);

    Ref<UIFaderScript> fader;
    Ref<ZtUITweenSequence> sequence;
    float sequenceEvery = 3;
    std::vector<Ref<Object>> bursts; // spots for the shared click bursts, one after another
    float burstEvery = 0.6f;
    std::vector<Ref<Button>> tapped; // clicked in turn
    float tapEvery = 1.2f;
    Ref<UIAnimHelper> disabledHelper;
    Ref<Button> switchedButton; // interactable on and off
    float switchEvery = 2.5f;

    void OnFirstFrame() override;
    void FadeComplete(bool isFadeOut) override;

private:
    Task Replay();
    Task Burst();
    Task TapInTurn();
    Task Switch();
};

} // namespace hv
