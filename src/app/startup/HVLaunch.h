#pragma once
// The launch scene's manager. Created: it registers with the navigator (making it on first use) and shows the
// launch screen of the last played app mode. Before its first frame (its own start step: no pop-up stack) it asks
// for the launch view, watches the intro video and then, once, asks for the splash (last mode SLOTS) or the landing
// view. The first request of a cold start loads this scene a second time; the second instance finishes the road.
#include "app/nav/ZentSceneManager.h"
#include "app/startup/LaunchScreenSet.h"

namespace hv {

class HVLaunch final : public ZentSceneManager {
public:
    using LaunchScreenSet = hv::LaunchScreenSet;
    static void Describe(Class<HVLaunch>& c);

    LaunchScreenSet hvWebScreen;
    LaunchScreenSet slotScreen;
    LaunchScreenSet IPadScreen;
    LaunchScreenSet activeScreen;

    void StartState(const Value&) override {}
    UpdateViewStatus UpdateView(const ViewID*, const Value&) override { return UpdateViewStatus::Complete; }

    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Task WatchVideo();
    void GoOn();
    bool mWentOn = false;
};

} // namespace hv
