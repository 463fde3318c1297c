#pragma once
// The pointer of the plain bonus wheel: while the wheel turns it shows the label of the wedge passing under it, and
// ticks each time a new wedge comes. The wedge under the pointer is found by the wheel's angle, wedge by wedge.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class Label;
class WheelCasino;

class ShowTextOnCollision final : public Component {
public:
    static void Describe(Class<ShowTextOnCollision>& c);

    Ref<Label> displayText;
    Ref<WheelCasino> wheel;
    std::string tickClip; // played as each wedge passes, once the wheel's ticks are on

    void OnFrame() override;

private:
    int mShown = -1;
};

} // namespace hv
