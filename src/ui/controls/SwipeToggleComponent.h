#pragma once
// An on/off switch with a knob that slides along its track while the background fades to the other state's colour.
//
// Contract:
// - Switching() starts a switch from the present state (which callers may set directly) to the other; when it
//   ends, `isOn` has flipped.
// - The progress advances by `speed` x frame time twice a frame (once for the colour, once for the knob), so a
//   switch takes about 1 / (2 x speed) seconds.
// - SetOn(on) brings the switch to `on` whatever it is doing: before its first frame it only sets the state; a
//   switch under way towards `on` goes on, one under way away from it turns back from where it is, and a switch at
//   rest in the other state slides over.
// - Each switch keeps its own progress: switches animating at the same time do not disturb one another.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Image;

class SwipeToggleComponent : public Component {
public:
    static void Describe(Class<SwipeToggleComponent>& c);

    bool isOn = false;
    Color onColorBg = Color::Rgb(0x35D46A), offColorBg = Color::Rgb(0x5A4A78);
    Ref<Image> toggleBgImage;
    Ref<Object> toggle; // the track: its width sets the travel
    Ref<Object> handle; // the knob
    Ref<Object> handleTransform;
    float handleSize = 0;
    float onPosX = 0, offPosX = 0;
    float handleOffset = 0;
    float speed = 2;
    bool switching = false;

    void Switching();
    void SetOn(bool on);
    float Progress() const { return t; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    float t = 0;         // progress of the running switch, 0 to 1
    bool mDrawn = false; // the first frame has drawn the state
};

} // namespace hv
