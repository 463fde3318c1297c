// The small pieces of start-up: the deadline, the aspect classes, the app-version body,
// the logo switch and the app event listener's bus keys.
#include "StartupFixture.h"
#include "app/config/ApplicationProperty.h"
#include "app/core/AppPlatform.h"
#include "app/core/BroadcastManager.h"
#include "app/core/PlayerPrefs.h"
#include "app/startup/AppLaunchRequest.h"
#include "app/startup/TimeOut.h"
#include "app/startup/ZentAppEventListener.h"
#include "app/startup/ZentDeviceDetail.h"
#include "app/startup/ZentLogoHandler.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/platform/Bridge.h"
#include "media/MediaPlatform.h"
#include "media/device/ZentSystemProperty.h"

namespace hv::test {

HV_COMPONENT(RecordingSceneManager);

namespace {

using R = ZentDeviceDetail::Resolution;

// Derives from AppTest directly rather than StartupTest, so these cases get a running engine and
// world without the scratch scenes or the clip decoder.
class PiecesTest : public AppTest {};

TEST_F(PiecesTest, ADeadlineIsPastAtOnceForNoTimeAndWhenTheClockJumpsForward) {
    EXPECT_TRUE(TimeOut(0).mIsTimeExceeded());
    EXPECT_TRUE(TimeOut(-3).mIsTimeExceeded());
    TimeOut later(0.5f);
    EXPECT_FALSE(later.mIsTimeExceeded());
    Frames(20); // a third of a second
    EXPECT_FALSE(later.mIsTimeExceeded());
    // The two runs add up to 32 frames, about 0.53 s at sixty frames a second, just beyond the 0.5
    // s deadline.
    Frames(12);
    EXPECT_TRUE(later.mIsTimeExceeded());

    TimeOut hour(3600);
    // The new time is computed once and captured by value, so the wall clock stands still two
    // hours ahead. No frame runs afterwards, so the hour can only be exceeded through the wall
    // clock and not through counted frames.
    auto jumped = E().GetClock().WallNow() + std::chrono::hours(2);
    E().GetClock().SetWallSource([jumped] { return jumped; });
    EXPECT_TRUE(hour.mIsTimeExceeded());
}

TEST_F(PiecesTest, AspectClassesHaveExclusiveBoundsAndIgnoreTheOrientation) {
    struct Case {
        int w, h;
        R expected;
    } cases[] = {{1080, 1920, R::Sixteen_isto_Nine},
                 {1920, 1080, R::Sixteen_isto_Nine},
                 {1080, 2340, R::Nineteen_point_Five_isto_Nine},
                 {1536, 2048, R::Four_isto_Three},
                 {2000, 3000, R::Three_isto_Two},
                 {1080, 2400, R::None},
                 {1440, 1440, R::None},
                 {1000, 1650, R::None},            // between 1.6 and 1.7
                 {1000, 1900, R::None},            // between 1.8 and 2.0
                 {1000, 1400, R::Four_isto_Three}, // 1.4 in single precision is just below 1.4
                 {0, 0, R::None}};
    // The expected classes follow the long side divided by the short one: 1080x2340 gives 2.17 and
    // has a class, while 1080x2400 gives 2.22 and has none. Swapping 1080 and 1920 changes
    // nothing, and a zero size must come back as None.
    for (const Case& c : cases)
        EXPECT_EQ(ZentDeviceDetail::GetResolution(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

TEST_F(PiecesTest, TheAppVersionBodyCarriesTokensOnlyWhenStored) {
    AppPlatform::SetDeviceId("d1");
    Json body = HttpRefactoring::AppLaunchRequest::Body();
    EXPECT_TRUE(body["clientIdentity"].Text().starts_with(ApplicationProperty::ClientIdentity() + "-"));
    EXPECT_EQ(body["appversion"].Text(), "2.0.0.29");
    EXPECT_EQ(body["appIdentifier"].Text(), ApplicationProperty::AppIdentity());
    EXPECT_FALSE(body.Has("ZentToken"));
    EXPECT_FALSE(body.Has("authToken"));
    EXPECT_FALSE(body.Has("txnReconcile"));

    // The hooks are set after the first body was built, and the second body has the tokens, so
    // Body() has to ask for them on each call.
    StartupNeighbours::Get().sessionToken = [] { return std::string("zt"); };
    StartupNeighbours::Get().authToken = [] { return std::string("at"); };
    body = HttpRefactoring::AppLaunchRequest::Body();
    EXPECT_EQ(body["ZentToken"].Text(), "zt");
    EXPECT_EQ(body["authToken"].Text(), "at");
    // The keys are compared in order as well as by name: both tokens belong between clientIdentity
    // and appversion.
    auto keys = body.Keys();
    EXPECT_EQ(keys, (std::vector<std::string>{"clientIdentity", "ZentToken", "authToken", "appversion", "udid",
                                              "appIdentifier"}));
}

TEST_F(PiecesTest, TheLogoSwitchShowsTheFirstSetOnlyWhenThereIsAChoice) {
    auto a = W().Create("a"), b = W().Create("b");
    b->SetActive(false);
    auto handler = W().Create("logos")->Add<ZentLogoHandler>();
    // The visible item is Set2 and comes first in the list, the hidden one is Set1 and comes
    // second. Both must flip, which shows that the choice goes by the set and not by list position
    // or earlier state.
    handler->_LogoItems = {{ZentLogoHandler::IconSet::Set2, a}, {ZentLogoHandler::IconSet::Set1, b}};
    handler->OnCreated();
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());

    auto single = W().Create("single")->Add<ZentLogoHandler>();
    single->_LogoItems = {{ZentLogoHandler::IconSet::Set2, a}};
    // The first handler turned this object off. It is turned on again so that a handler hiding its
    // lone Set2 item would be noticed.
    a->SetActive(true);
    single->OnCreated();
    EXPECT_TRUE(a->ActiveSelf()); // one item: left as it is
}

TEST_F(PiecesTest, TheListenerNeedsDataAndKeepsOnlyANonBlankCampaign) {
    int bought = 0;
    StartupNeighbours::Get().buyChips = [&] { ++bought; };
    // A value that isn't text yields an empty id here, which the listener has to treat like a
    // blank one.
    StartupNeighbours::Get().campaignIdOf = [](const Value& v) {
        auto text = v.Get<std::string>();
        return text ? *text : std::string();
    };
    ZentAppEventListener::Init();
    ZentAppEventListener::Init(); // the splash entered again keeps the one listener
    ASSERT_TRUE(ZentAppEventListener::IsActive());
    Frames(1); // registers on its first frame
    BroadcastManager::BroadcastMessage(BroadcastKeys::BuyChips, Args{});
    EXPECT_EQ(bought, 0);
    // The count must be exactly one although Init ran twice; a second registered listener would
    // make it two.
    BroadcastManager::BroadcastMessage(BroadcastKeys::BuyChips, Args{Value(1)});
    EXPECT_EQ(bought, 1);

    BroadcastManager::BroadcastMessage(BroadcastKeys::CAMPAIGN, Args{Value(std::string("SPRING"))});
    EXPECT_EQ(ApplicationProperty::Campaign_Code(), "SPRING");
    BroadcastManager::BroadcastMessage(BroadcastKeys::CAMPAIGN, Args{Value(std::string("  "))});
    EXPECT_EQ(ApplicationProperty::Campaign_Code(), "SPRING");
}

TEST_F(PiecesTest, TheListenersSystemPropertiesCarryTheProtectedSessionTokenOnly) {
    PropertiesPlugin plugin;
    MediaPlatform::SetBridge(&plugin);
    PlayerPrefs::SetString("SESID", "plain-copy"); // a plain preference of that name is not the session's token
    ZentAppEventListener::Init();
    StartupNeighbours::Get().sessionToken = [] { return std::string("zt-live"); };
    ZentAppEventListener::Init();
    // The plugin is a local object, so the bridge is taken away before the first ASSERT, which
    // could leave the test early and keep a pointer to a dead plugin.
    MediaPlatform::SetBridge(nullptr);
    // Each Init hands the properties over, even when the listener already exists. The first set
    // was built before the token hook was set, the second after it.
    ASSERT_EQ(plugin.received.size(), 2u);
    EXPECT_FALSE(plugin.received[0].Has("zenttoken")) << plugin.received[0].Dump();
    EXPECT_EQ(plugin.received[0]["debug"].Text(), "false");
    EXPECT_EQ(plugin.received[1]["zenttoken"].Text(), "zt-live");
}

} // namespace
} // namespace hv::test
