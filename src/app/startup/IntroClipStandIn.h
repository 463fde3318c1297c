#pragma once
// Until the intro video player is in the client, a launch layout's video object carries this: the "clip" ends a
// fixed time after the object was created. It must outlast the launch scene's second load, or the first request
// for the next view is refused while the navigator is busy and never repeated.
#include "engine/Registry.h"

namespace hv {

class IntroClipStandIn final : public Component {
public:
    static constexpr double kDefaultSeconds = 1.5;
    static void Describe(Class<IntroClipStandIn>& c) { c.Field("seconds", &IntroClipStandIn::seconds); }

    double seconds = kDefaultSeconds;
    bool isVideoCompleted() const { return mCompleted; }

    void OnFirstFrame() override { Start(Play()); }

private:
    Task Play() {
        co_await Seconds(seconds);
        mCompleted = true;
    }
    bool mCompleted = false;
};

} // namespace hv
