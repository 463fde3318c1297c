#include "app/startup/HVLaunch.h"
#include "app/core/UserProperty.h"
#include "app/nav/ViewController.h"
#include "app/nav/ZENTGameState.h"
#include "app/startup/ZentAppEventListener.h"

namespace hv {

HV_COMPONENT(HVLaunch);

void HVLaunch::Describe(Class<HVLaunch>& c) {
    c.Extends<ZentSceneManager>();
    c.Field("hvWebScreen", &HVLaunch::hvWebScreen);
    c.Field("slotScreen", &HVLaunch::slotScreen);
    c.Field("IPadScreen", &HVLaunch::IPadScreen);
}

void HVLaunch::OnCreated() {
    ViewController::pInstance()->ZentSceneManager(Ref<hv::ZentSceneManager>(this));
    bool slots = UserProperty::LastPlayedGame() == ApplicationConfig::Mode::SLOTS;
    activeScreen = slots ? slotScreen : hvWebScreen;
    if (activeScreen.set) activeScreen.Show();
}

void HVLaunch::OnFirstFrame() {
    ViewController::pInstance()->LoadView(&ZENTGameState::LaunchScene().Launch,
                                          {ViewLoadProperty::CacheStateTree(false)});
    if (activeScreen.set)
        Start(WatchVideo());
    else
        GoOn();
}

Task HVLaunch::WatchVideo() {
    while (!activeScreen.VideoCompleted())
        co_await EndOfFrame();
    GoOn();
}

void HVLaunch::GoOn() {
    if (mWentOn) return;
    mWentOn = true;
    bool slots = UserProperty::LastPlayedGame() == ApplicationConfig::Mode::SLOTS;
    // The landing page is reached without the splash, which would have made the app-wide listener: the native side
    // needs its system properties and the bus its listener on this road too.
    if (!slots) ZentAppEventListener::Init();
    const ViewID* next =
        slots ? &ZENTGameState::SplashScreen().SplashScreen : &ZENTGameState::HVWebScreen().HVLandingView;
    ViewController::pInstance()->LoadView(next);
}

} // namespace hv
