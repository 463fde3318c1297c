#pragma once
// The first scene of a set-up without the launch scene: before its first frame it loads the splash in its place.
#include "engine/Registry.h"

namespace hv {

class FastLaunch final : public Component {
public:
    static constexpr const char* kNextScene = "Common_SplashScreen";
    static void Describe(Class<FastLaunch>&) {}
    void OnFirstFrame() override;
};

} // namespace hv
