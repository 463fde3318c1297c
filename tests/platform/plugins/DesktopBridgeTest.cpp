/*
 * Drives the desktop bridge as a client would: a plugin is called by name and method with Json
 * arguments, answers in Json, and puts whatever comes later on the bridge's queue, which the tests
 * empty with DrainMessages. The fixture supplies the standard plugins with a temporary data
 * folder, a location setting that tests change between calls, and a list that collects geofence
 * reports. Push messages and deep links are delivered before anyone listens, to check that they
 * are held and then come out in order. Stored ids and push tokens are tested against the folder
 * they are kept in, including one that cannot be written.
 */
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/DeepLinkPlugin.h"
#include "platform/plugins/PushPlugin.h"
#include "platform/plugins/StoredId.h"
#include "platform/storage/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

class DesktopBridgeTest : public testing::Test {
protected:
    // The lambda reads mLocation when it is called, so a test changes the position by assigning
    // the member, without building a new bridge.
    DesktopBridgeTest() {
        mBridge.AddStandardPlugins(
            {mFolder.Path(), [this] { return mLocation; },
             [this](const std::string& url, const std::string& body) { mReports.push_back(url + " " + body); }});
    }

    // Takes the messages off the queue, so a second call returns only what has been queued since;
    // several tests use an empty result to show that nothing was sent.
    std::vector<BridgeMessage> Drain() {
        std::vector<BridgeMessage> out;
        mBridge.DrainMessages(out);
        return out;
    }
    static Json Args(std::string_view text) { return Json::Parse(text); }

    test::TempFolder mFolder;
    std::string mLocation;
    std::vector<std::string> mReports; // geofence crossings: "url body"
    // Declared last and so destroyed first, while the folder, the setting and the report list that
    // its callbacks refer to still exist.
    DesktopBridge mBridge;
};

TEST_F(DesktopBridgeTest, OnlyRegisteredClassesAndMethodsAnswer) {
    for (const char* name :
         {"DeviceProperties", "SystemProperties", "DeepLink", "Push", "Location", "VerifyUserDeviceNetwork"})
        EXPECT_TRUE(mBridge.HasPlugin(name));
    EXPECT_FALSE(mBridge.HasPlugin("WebView"));
    EXPECT_THROW(mBridge.Call("java.lang.Runtime", "exec", Json()), BridgeError);
    EXPECT_THROW(mBridge.Call("Push", "NoSuchMethod", Json()), BridgeError);
    // The constructor has already registered a Push plugin, and a name can be taken only once.
    EXPECT_THROW(mBridge.Add(std::make_unique<PushPlugin>(mBridge.Queue(), mFolder.Path())), BridgeError);
}

TEST_F(DesktopBridgeTest, DevicePropertiesAreRealAndTheIdStays) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0); // no display needed
    // The screen size is asserted to be above zero, so the video subsystem has to be up before the
    // properties are read. The matching quit follows once they have been checked.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ::setenv("LC_ALL", "it_IT.UTF-8", 1);
    // LC_ALL is set with overwrite on, because the locale checks need exactly this value:
    // it_IT.UTF-8 must come back as "it-IT", without the encoding and with a hyphen, and as the
    // language "it".
    Json facts = mBridge.Call("DeviceProperties", "GetProperties", Json::MakeObject());
    EXPECT_EQ(facts["os"].Text(), "Linux");
    EXPECT_NE(facts["osVersion"].Text(), "");
    EXPECT_EQ(facts["model"].Text(), "Desktop");
    EXPECT_EQ(facts["locale"].Text(), "it-IT");
    EXPECT_EQ(facts["language"].Text(), "it");
    EXPECT_GT(facts["screenWidth"].Int(), 0);
    EXPECT_GT(facts["screenHeight"].Int(), 0);
    std::string id = facts["deviceId"].Text();
    EXPECT_TRUE(StoredId::IsValid(id)) << id;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    // A later run on the same folder has the same id; another folder has another.
    auto idIn = [](const std::filesystem::path& folder) {
        // The bridge lives only for this call, so an id that comes back a second time can only
        // have come from the folder. The location and report callbacks are left empty, as only the
        // id is asked for.
        DesktopBridge run;
        run.AddStandardPlugins({folder, {}});
        return run.Call("DeviceProperties", "GetDeviceId", Json())["deviceId"].Text();
    };
    test::TempFolder other;
    // The first call has to make an id in the empty folder and the second has to find it there.
    const std::string first = idIn(other.Path());
    EXPECT_EQ(idIn(other.Path()), first);
    EXPECT_NE(first, id);
}

TEST(StoredId, ANewIdIsTheSameAtEveryCallAndOnDiskOnceItsOwnerHasGone) {
    test::TempFolder folder;
    const auto file = folder.Path() / "id";
    // Declared outside the block, so that the id can be compared with the file after the StoredId
    // that made it has been destroyed.
    std::string made;
    {
        StoredId stored(file);
        made = stored.Get();
        EXPECT_TRUE(StoredId::IsValid(made)) << made;
        EXPECT_EQ(stored.Get(), made); // before its file is written, too
    }
    // Read only after the block has ended, since the file need not be complete while its owner
    // lives. It holds the id and one newline.
    EXPECT_EQ(test::TempFolder::Read(file), made + "\n");
    EXPECT_EQ(StoredId(file).Get(), made);

    // A file that holds no id gets a new one; one that cannot be written still gives an id for this run.
    test::TempFolder::Write(file, "not an id\n");
    // The temporary is destroyed at the end of this statement, which leaves the replacement id on
    // disk for the read-back below.
    EXPECT_NE(StoredId(file).Get(), made);
    // The parent folder does not exist, so the file cannot be created. Get still returns a valid
    // id, and Problem has the reason afterwards.
    StoredId unwritable(folder.Path() / "missing-folder" / "id");
    EXPECT_TRUE(StoredId::IsValid(unwritable.Get()));
    EXPECT_FALSE(unwritable.Problem().empty());
    StoredId readBack(file);
    readBack.Get();
    EXPECT_EQ(readBack.Problem(), "");
}

// A token that cannot be kept makes the next start register another, which the back end cannot tell from a new
// device: the plugin says why, for the client to log.
TEST(PushPluginTest, SaysWhyATokenCouldNotBeStored) {
    // The unblocked round is the control: it shows that the reason stays empty when the token can
    // be stored.
    for (bool blocked : {false, true}) {
        test::TempFolder folder;
        // A folder of the same name stops the file from being opened for writing even for root,
        // whom a change of permissions would not stop.
        if (blocked) std::filesystem::create_directory(folder.Path() / "push-token"); // in the file's way
        DesktopBridge bridge;
        bridge.Add(std::make_unique<PushPlugin>(bridge.Queue(), folder.Path()));
        // The answer is "pending" in both rounds: a token that cannot be stored does not make the
        // call fail, and only TokenProblem tells the difference.
        EXPECT_EQ(bridge.Call("Push", "Register", Json())["status"].Text(), "pending");
        std::string why = bridge.Find<PushPlugin>("Push")->TokenProblem();
        if (blocked)
            EXPECT_NE(why.find("push-token"), std::string::npos) << why;
        else
            EXPECT_EQ(why, "");
    }
}

TEST_F(DesktopBridgeTest, PushTokenComesLaterThroughTheQueue) {
    // The token and the notifications go to the same object but to different methods, so the two
    // kinds of message can be told apart below.
    Json config = Args(R"({"objectName":"PushHandler","method":"OnMessage","tokenMethod":"OnToken","sound":"1"})");
    EXPECT_EQ(mBridge.Call("Push", "Configure", config)["status"].Text(), "configured");
    EXPECT_EQ(mBridge.Find<PushPlugin>("Push")->Configuration()["sound"].Text(), "1");

    mBridge.Find<PushPlugin>("Push")->Deliver(Args(R"({"notif":{"key":"early"}})")); // before registering: held
    EXPECT_TRUE(Drain().empty());
    EXPECT_EQ(mBridge.Call("Push", "Register", Json())["status"].Text(), "pending");
    // Registering releases both messages, the token first and then the notification that arrived
    // before it.
    auto messages = Drain();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].objectName, "PushHandler");
    EXPECT_EQ(messages[0].method, "OnToken");
    std::string token = Json::Parse(messages[0].text)["token"].Text();
    EXPECT_TRUE(StoredId::IsValid(token));
    // GetToken must give the token that was announced through the queue, not make another.
    EXPECT_EQ(mBridge.Call("Push", "GetToken", Json())["token"].Text(), token);
    // The message is compared whole, text included, so the held notification must come out in the
    // same compact form as it went in.
    EXPECT_EQ(messages[1], (BridgeMessage{"PushHandler", "OnMessage", R"({"notif":{"key":"early"}})"}));
    EXPECT_TRUE(Drain().empty());
}

TEST_F(DesktopBridgeTest, DeepLinksAreHeldUntilConfigured) {
    auto* links = mBridge.Find<DeepLinkPlugin>("DeepLink");
    ASSERT_TRUE(links);
    links->Deliver("halvern://lobby?promo=1");
    EXPECT_TRUE(Drain().empty());
    // The service reports itself available even before a listener has been set.
    EXPECT_TRUE(mBridge.Call("DeepLink", "Instance", Json::MakeArray())["available"].Bool());
    // The arguments go by position: the object's name, then its method.
    mBridge.Call("DeepLink", "InitService", Args(R"(["Router","OnLink"])"));
    links->Deliver("halvern://slots/7");
    auto messages = Drain();
    // The link held from before the set-up comes first and the one delivered after it second, so
    // the order of delivery is kept.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].objectName, "Router");
    EXPECT_EQ(messages[0].method, "OnLink");
    EXPECT_EQ(Json::Parse(messages[0].text)["url"].Text(), "halvern://lobby?promo=1");
    EXPECT_EQ(Json::Parse(messages[1].text)["url"].Text(), "halvern://slots/7");
    EXPECT_EQ(mBridge.Call("DeepLink", "GetConfiguration", Json())["objectName"].Text(), "Router");

    // Stopped, the service holds links again until the next listener; without a method name it uses its own.
    mBridge.Call("DeepLink", "DeInitService", Json::MakeArray());
    links->Deliver("halvern://later");
    EXPECT_TRUE(Drain().empty());
    // With only the object's name given, the method falls back to kDefaultMethod, although
    // "OnLink" was set earlier.
    mBridge.Call("DeepLink", "InitService", Args(R"(["Router"])"));
    messages = Drain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].method, DeepLinkPlugin::kDefaultMethod);
    EXPECT_EQ(Json::Parse(messages[0].text)["url"].Text(), "halvern://later");
}

TEST_F(DesktopBridgeTest, LocationFollowsItsSetting) {
    // Each row gives a setting, the permission it must yield and the status that Init must answer.
    // A space after the comma is accepted. "91,0" is refused because a latitude ends at 90, and
    // "1,2,3,4" because it has more than the three numbers a position can have, the third being
    // the accuracy.
    struct Case {
        std::string setting;
        std::string permission, status;
    } cases[] = {
        {"", "disabled", "Failed"},
        {"denied", "denied", "Failed"},
        {"45.4642, 9.19", "granted", "Running"},
        {"ask:45.4642,9.19", "notDetermined", "Failed"},
        {"91,0", "disabled", "Failed"},
        {"1,2,3,4", "disabled", "Failed"},
    };
    Json target = Args(R"({"objectName":"GeoHandler","method":"OnStatus"})");
    for (auto& c : cases) {
        mLocation = c.setting;
        // Ends what the row before started, so that a "Running" cannot carry over into the next
        // row.
        mBridge.Call("Location", "Stop", Json());
        EXPECT_EQ(mBridge.Call("Location", "GetPermission", Json())["permission"].Text(), c.permission) << c.setting;
        EXPECT_EQ(mBridge.Call("Location", "Init", target)["status"].Text(), c.status) << c.setting;
    }
    // Throws away the table's status messages, so that the list compared further down starts with
    // the next Init.
    Drain();

    // Coordinates behind "ask:" are withheld until access has been requested: Init fails and
    // GetLocation answers with an error, though the position is already in the setting.
    mLocation = "ask:45.5,9.25,30";
    EXPECT_EQ(mBridge.Call("Location", "Init", target)["status"].Text(), "Failed");
    EXPECT_TRUE(mBridge.Call("Location", "GetLocation", Json())["error"].IsPresent());
    // The plugin's request for access answers the "ask:" setting; its outcome goes to whoever the plugin's set-up
    // named.
    mBridge.Call("Location", "_InitZtLS", Args(R"(["LocationHandler","OnResult",false,false])"));
    // The same check answers 1 before the request and 0 after it, with the setting itself
    // unchanged.
    EXPECT_EQ(mBridge.Call("Location", "_CheckLocationPermission", Json::MakeArray()).Int(), 1);
    mBridge.Call("Location", "_RequestLocationAccess", Json::MakeArray());
    EXPECT_EQ(mBridge.Call("Location", "_CheckLocationPermission", Json::MakeArray()).Int(), 0);
    EXPECT_EQ(mBridge.Call("Location", "_CheckLocationAccess", Json::MakeArray()).Int(), 3);
    // The earlier Init failed for lack of access, so it has to be called again before a position
    // can be had.
    mBridge.Call("Location", "Init", target);
    Json where = mBridge.Call("Location", "GetLocation", Json());
    EXPECT_EQ(where["latitude"].Text(), "45.5");
    EXPECT_EQ(where["longitude"].Text(), "9.25");
    EXPECT_EQ(where["accuracy"].Text(), "30");
    EXPECT_GT(where["timestamp"].Int(), 0);

    // Flattens each message into one line, so that order, receiver and content are checked in a
    // single comparison. A body without "status" is the access result, written as its status_code
    // followed by preciseLoc, for example "3True".
    std::vector<std::string> statuses;
    for (auto& message : Drain()) {
        Json body = Json::Parse(message.text);
        statuses.push_back(message.objectName + "." + message.method + " " +
                           (body["status"].IsPresent() ? body["status"].Text()
                                                       : body["status_code"].Dump() + body["preciseLoc"].Text()));
    }
    // The first Init gives Initializing and Failed, the access request gives the one
    // LocationHandler line, and the second Init gives Initializing and Running. The permission
    // checks and GetLocation queue nothing.
    EXPECT_EQ(statuses, (std::vector<std::string>{"GeoHandler.OnStatus Initializing", "GeoHandler.OnStatus Failed",
                                                  "LocationHandler.OnResult 3True", "GeoHandler.OnStatus Initializing",
                                                  "GeoHandler.OnStatus Running"}));

    // The network data, as text; a desktop has no cell towers.
    Json network = Json::Parse(mBridge.Call("VerifyUserDeviceNetwork", "GetNetworkInfo", Args("[true,true]")).Text());
    EXPECT_EQ(network["wifi"]["ssid"].Text(), "desktop");
    EXPECT_FALSE(network.Has("cellInfo"));
}

TEST_F(DesktopBridgeTest, GeofenceCrossingsAreReportedOnceEachWithTheToken) {
    // The second fence has no radius and lies at 0,0, far from both positions used here, so it
    // must never be reported.
    const std::string fences =
        R"({"geofence":[{"id":"7","fenceName":"Casino","latitude":"45.4642","longitude":"9.19","radius":"500"},)"
        R"({"id":"8","fenceName":"Far","latitude":"0","longitude":"0"}]})";
    mLocation = "45.4650,9.19"; // about 90 m north of the casino's fence centre
    mBridge.Call("Location", "Init", Args(R"({"objectName":"GeoHandler"})"));
    mBridge.Call("Location", "_ServerInstanceZtLS", Args(R"(["http://auth/geo"])"));
    EXPECT_TRUE(mReports.empty()) << "no fences, no token: nothing to watch";
    // The fence list is passed as text inside the array, not as nested Json, with the token as the
    // second element.
    auto config = Json::MakeArray();
    config.PushText(fences);
    config.PushText("zt-9");
    mBridge.Call("Location", "_ConfigZtLS", config);
    // Setting the fences is enough to check the current position against them: the report is there
    // before any GetLocation.
    ASSERT_EQ(mReports.size(), 1u);
    // A report is the address, a space and the body. The address has no space in it, so the first
    // one is where to split.
    Json entered = Json::Parse(mReports[0].substr(mReports[0].find(' ') + 1));
    EXPECT_EQ(mReports[0].substr(0, mReports[0].find(' ')), "http://auth/geo");
    EXPECT_EQ(entered["fenceId"].Text(), "7");
    EXPECT_EQ(entered["event"].Text(), "ENTER");
    EXPECT_EQ(entered["token"].Text(), "zt-9");
    // Asking for the location checks the fences again, so the plugin must remember that it is
    // already inside fence 7.
    mBridge.Call("Location", "GetLocation", Json());
    EXPECT_EQ(mReports.size(), 1u) << "standing still reports nothing more";
    // The latitude differs from the centre by 0.0158 degrees, at about 111 km a degree, which is
    // well outside the radius of 500 m.
    mLocation = "45.48,9.19"; // 1.7 km away
    mBridge.Call("Location", "GetLocation", Json());
    ASSERT_EQ(mReports.size(), 2u);
    EXPECT_NE(mReports[1].find(R"("event":"EXIT")"), std::string::npos);
    mLocation = "denied";
    mBridge.Call("Location", "Init", Json());
    EXPECT_EQ(mReports.size(), 2u) << "without a position no fence is entered";
}

} // namespace
} // namespace hv
