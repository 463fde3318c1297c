// The cold start: first scene, the launch scene loaded twice, and the next view by the last played app mode.
#include "StartupFixture.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/UserProperty.h"
#include "app/startup/HVLaunch.h"
#include "app/startup/ZentAppEventListener.h"
#include "engine/Scenes.h"
#include "engine/World.h"

namespace hv::test {
namespace {

using S = ZENTGameState;
using Mode = ApplicationConfig::Mode;

class LaunchTest : public StartupTest {
protected:
    int Count(const std::string& event) const {
        auto& e = RecordingSceneManager::events;
        return static_cast<int>(std::count(e.begin(), e.end(), event));
    }
};

TEST_F(LaunchTest, AFirstStartGoesToTheLandingViewWithoutTheSplash) {
    std::vector<ScreenOrientation> turned;
    Hooks().setOrientation = [&](ScreenOrientation o) { turned.push_back(o); };
    PropertiesPlugin plugin;
    MediaPlatform::SetBridge(&plugin);
    Load("Loader");
    ASSERT_TRUE(ReachView(S::HVWebScreen().HVLandingView));
    MediaPlatform::SetBridge(nullptr);
    EXPECT_TRUE(ZentAppEventListener::IsActive()) << "the app-wide listener is made on this road too";
    ASSERT_EQ(plugin.received.size(), 1u) << "the native side gets its system properties once";
    EXPECT_EQ(plugin.received[0]["appidentifier"].Text(), ApplicationProperty::AppIdentity());
    EXPECT_EQ(Count("HV_Web_Screen UpdateView HV_LandingView"), 1);
    EXPECT_EQ(Nav().BackStackSize(), 1u); // the launch view, left with default options
    EXPECT_FALSE(W().FindRoot("Splash"));
    ASSERT_FALSE(turned.empty());
    EXPECT_EQ(turned.front(), ScreenOrientation::LandscapeLeft); // the landing layout
}

TEST_F(LaunchTest, WithSlotsStoredTheLaunchShowsTheSlotLayoutAndOpensTheSplash) {
    UserProperty::LastPlayedGame(Mode::SLOTS);
    std::vector<ScreenOrientation> turned;
    Hooks().setOrientation = [&](ScreenOrientation o) { turned.push_back(o); };
    Load("Loader");
    ASSERT_TRUE(E().RunUntil([&] { return W().FindRoot("Launch") != nullptr; }, 10));
    EXPECT_TRUE(W().FindRoot("Launch")->Find("SlotsLaunch")->ActiveSelf());
    EXPECT_FALSE(W().FindRoot("Launch")->Find("LandingLaunch")->ActiveSelf());
    ASSERT_TRUE(ReachView(S::SplashScreen().SplashScreen));
    EXPECT_EQ(turned.front(), ScreenOrientation::LandscapeLeft);
    allowErrors = true; // the version check has no back end to ask here
}

TEST_F(LaunchTest, TheIntroHoldsTheNextViewUntilItEnds) {
    Load("Loader");
    Frames(60); // the clip runs 1.8 s
    EXPECT_EQ(Active(), &S::LaunchScene().Launch);
    ASSERT_TRUE(ReachView(S::HVWebScreen().HVLandingView, 120));
}

} // namespace
} // namespace hv::test
