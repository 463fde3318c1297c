#pragma once
// Drives the layout gallery page. It stands in for a phone with a cut-out (at the side when the screen lies, at the
// top and bottom when it stands) and marks the hidden strips, so that the page's safe-area panels can be seen
// keeping clear of them; it names the way the device is held, and cuts the coach overlay's hole over its target.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class Label;
class ImageBorder;
enum class DeviceOrientation;

class LayoutShowcase : public Component {
public:
    static void Describe(Class<LayoutShowcase>& c);
    float cutOut = 48;  // pixels hidden on each short edge's side
    float rounded = 20; // pixels hidden by the rounded corners along the long edges
    Ref<Object> leftStrip, rightStrip, bottomStrip, topStrip;
    Ref<Label> orientation;
    Ref<ImageBorder> coach;
    Ref<Object> coachTarget;
    Ref<Object> bubble, bubbleBack; // the back follows the fitted text, `bubblePadding` larger
    float bubblePadding = 18;

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnOrientation(DeviceOrientation o);

private:
    Task CutCoachHole();
};

} // namespace hv
