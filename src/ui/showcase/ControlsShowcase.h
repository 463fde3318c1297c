#pragma once
// Drives the controls' gallery page: the bet stepper's two hold buttons change the bet, the language items name
// the language picked, the scroll strip gets a page of numbered tiles after each drag until all are there (its
// arrow greys out then), and one switch turns by itself now and then so that the page is seen at work.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;
class Button;
class Object;
class SwipeToggleComponent;
class ScrollIconFeatures;
class SliderHandler;

class ControlsShowcase : public Component {
public:
    static void Describe(Class<ControlsShowcase>& c);
    Ref<Button> plus, minus;
    Ref<Label> bet;
    int betValue = 500;
    int betStep = 100;
    int betMax = 100000;
    Ref<Label> picked;
    Ref<Object> strip; // the scroll strip's content
    int tiles = 12;    // in all
    int tilesPage = 4; // shown at first, and added after each drag of the strip
    std::string tileTemplate;
    Ref<ScrollIconFeatures> more;
    Ref<SwipeToggleComponent> autoSwitch;
    Ref<SwipeToggleComponent> startOn; // a switch that starts in its on state
    Ref<SliderHandler> readout;        // shown from the start, not only once the slider moves
    float switchEvery = 2.5f;

    void OnFirstFrame() override;
    void OnPlus();
    void OnMinus();
    /// Bound to a language item's toggle: shows what that item stands for.
    void OnLanguage();

private:
    void ShowBet();
    void AddTiles();
    Task ListenToTheStrip();
    int mTilesShown = 0;
    Task TurnNowAndThen();
};

} // namespace hv
