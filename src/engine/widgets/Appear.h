#pragma once
/// Shows and closes a pop-up or toast through the tweens on its object and below: they ease it in when shown
/// (each with playOnEnable); Close plays them all backwards and destroys the object once every one has finished
/// (at once if it has none). With `closeAfter` > 0 it closes by itself after that many seconds.
#include "engine/Registry.h"

namespace hv {

class Appear : public Component {
public:
    static void Describe(Class<Appear>& c);
    float closeAfter = 0;
    Event<> onClosed;

    void Close();
    bool IsClosing() const { return mClosing; }

    void OnEnabled() override;

private:
    Task CloseLater();
    Task DestroyWhenDone();
    bool mClosing = false;
};

} // namespace hv
