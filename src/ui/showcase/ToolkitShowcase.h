#pragma once
// Drives the toolkit's gallery page: fills its list with ten thousand rows, starts its countdown, rolls its numbers
// and sends a chip splash and a coin burst to the header coin every few seconds. Every field is optional.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class ListViewManager;
class CountDownTimer;
class UILabelIncrementEffects;
class UILableIncrementEffect;

class ToolkitShowcase : public Component {
public:
    static void Describe(Class<ToolkitShowcase>& c);
    Ref<ListViewManager> list;
    int rows = 10000;
    Ref<CountDownTimer> countdown;
    float countdownSeconds = 5400;
    Ref<UILabelIncrementEffects> rollUp;
    Ref<UILableIncrementEffect> balance;
    std::string chipTemplate; // instantiated under `chipParent`
    Ref<Object> chipParent;
    Ref<Object> chipFrom, chipTo;
    float chipEvery = 5;
    std::string coinTemplate; // a coin burst, pulled to `chipTo`; one every `chipEvery` seconds after the first
    float coinDelay = 0.8f;   // seconds before the first coin burst

    void OnFirstFrame() override;

private:
    Task SendChips();
    Task BurstCoins();
    Task Roll();
};

} // namespace hv
