// The hooks through which a subsystem calls the ones above it. Once the real client has started, every hook of every
// neighbours file is filled, or it is on the list of hooks that stay empty, with the reason. A hook added to a
// neighbours file fails here until its owner fills it or it joins that list, and a listed hook that gets filled must
// leave the list.
#include "app/config/ApplicationProperty.h"
#include "app/core/AppNeighbours.h"
#include "app/startup/StartupNeighbours.h"
#include "base/Json.h"
#include "devtools/launch/Client.h"
#include "devtools/launch/CommandLine.h"
#include "engine/Scenes.h"
#include "media/MediaPlatform.h"
#include "messages/MessagesNeighbours.h"
#include "messages/notifications/NotificationNeighbours.h"
#include "net/BackendProcess.h"
#include "net/NetNeighbours.h"
#include "net/rts/RtsNeighbours.h"
#include "platform/plugins/DesktopBridge.h"
#include "platform/plugins/DevicePropertiesPlugin.h"
#include "platform/storage/TempFolder.h"
#include "slots/machine/SlotNeighbours.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace hv::test {
namespace {

namespace fs = std::filesystem;

/// A hook the product fills, and how to see that it is filled.
struct Filled {
    // Has to equal what DeclaredHooks builds from the header's file name and the member, because
    // the two are compared as plain strings.
    std::string name; // "File.member"
    // Reads the hook when called, not when the table is built, so a table made before the client
    // starts still gives the present state.
    std::function<bool()> isSet;
};
// The name and the test come from the same two words, so they cannot disagree:
// HV_HOOK(NetNeighbours, showAlert) gives "NetNeighbours.showAlert" and reads
// NetNeighbours::Get().showAlert. A member that does not exist fails to compile.
#define HV_HOOK(File, member)                                                                                          \
    Filled {                                                                                                           \
        #File "." #member, [] { return bool(File::Get().member); }                                                     \
    }

/// A hook that stays empty in this client, and why.
struct Empty {
    std::string name;
    std::function<bool()> isSet;
    // Printed when the hook turns out to be filled, so whoever filled it sees which assumption no
    // longer holds.
    const char* reason;
};
// The reason is passed on as an expression, not turned into a string like the other two, so a
// shared constant such as kTestSeam works here.
#define HV_EMPTY(File, member, why)                                                                                    \
    Empty {                                                                                                            \
        #File "." #member, [] { return bool(File::Get().member); }, why                                                \
    }

// Add a hook here once the start of the client fills it. StartedClientTest looks right after the
// splash, so a hook filled later than that would fail there.
const std::vector<Filled>& FilledHooks() {
    static const std::vector<Filled> hooks = {
        HV_HOOK(AppNeighbours, isSessionActive),
        HV_HOOK(AppNeighbours, showStatusDialog),
        HV_HOOK(AppNeighbours, hideStatusDialog),
        HV_HOOK(AppNeighbours, reloadStatusDialog),
        HV_HOOK(AppNeighbours, showAlert),
        HV_HOOK(AppNeighbours, simpleAlert),
        HV_HOOK(AppNeighbours, onAlertAnswered),
        HV_HOOK(AppNeighbours, routeAlertCommands),
        HV_HOOK(AppNeighbours, showPrompt),
        HV_HOOK(AppNeighbours, responseAlert),
        HV_HOOK(AppNeighbours, setResponseAlert),
        HV_HOOK(AppNeighbours, uriEntry),
        HV_HOOK(AppNeighbours, stopSoundTasks),
        HV_HOOK(AppNeighbours, reloadSoundConfig),
        HV_HOOK(AppNeighbours, cleanImageCache),
        HV_HOOK(AppNeighbours, deInitDataCollection),
        HV_HOOK(AppNeighbours, tagPopupClicks),
        HV_HOOK(AppNeighbours, componentStateComplete),
        HV_HOOK(AppNeighbours, buyChips),
        HV_HOOK(AppNeighbours, buyChipsWithCode),
        HV_HOOK(AppNeighbours, buyPackage),
        HV_HOOK(AppNeighbours, breakTheBank),

        HV_HOOK(StartupNeighbours, sessionToken),
        HV_HOOK(StartupNeighbours, authToken),
        HV_HOOK(StartupNeighbours, autoLogin),
        HV_HOOK(StartupNeighbours, authResponseHandler),
        HV_HOOK(StartupNeighbours, networkState),
        HV_HOOK(StartupNeighbours, setNetworkState),
        HV_HOOK(StartupNeighbours, keepLandingPage),
        HV_HOOK(StartupNeighbours, isVideoCompleted),
        HV_HOOK(StartupNeighbours, playBackgroundSound),
        HV_HOOK(StartupNeighbours, setOrientation),
        HV_HOOK(StartupNeighbours, initWebView),
        HV_HOOK(StartupNeighbours, loadWebViewUrl),
        HV_HOOK(StartupNeighbours, openUrl),
        HV_HOOK(StartupNeighbours, initLocationPlugin),
        HV_HOOK(StartupNeighbours, configLocationPlugin),
        HV_HOOK(StartupNeighbours, buyChips),
        HV_HOOK(StartupNeighbours, campaignIdOf),
        HV_HOOK(StartupNeighbours, notificationAppMode),
        HV_HOOK(StartupNeighbours, isProcessingPushNotification),

        HV_HOOK(MessagesNeighbours, alertCanvas),
        HV_HOOK(MessagesNeighbours, statusDialogCanvas),
        HV_HOOK(MessagesNeighbours, alertDialogActionListener),
        HV_HOOK(MessagesNeighbours, setNetworkInactive),
        HV_HOOK(MessagesNeighbours, inAppNotificationUrl),
        HV_HOOK(MessagesNeighbours, openUrl),
        HV_HOOK(MessagesNeighbours, setActiveParticles),

        HV_HOOK(NotificationNeighbours, sessionActive),
        HV_HOOK(NotificationNeighbours, networkUsable),

        HV_HOOK(NetNeighbours, networkKind),
        HV_HOOK(NetNeighbours, networkFailed),
        HV_HOOK(NetNeighbours, networkErrorHandler),
        HV_HOOK(NetNeighbours, alertDialogActionListener),
        HV_HOOK(NetNeighbours, showAlert),
        HV_HOOK(NetNeighbours, getLocation),
        HV_HOOK(NetNeighbours, pendingTransactions),
        HV_HOOK(NetNeighbours, logHttpObject),
        HV_HOOK(NetNeighbours, openGlobalLeaderboard),
        HV_HOOK(NetNeighbours, openFriends),
        HV_HOOK(NetNeighbours, openGifts),
        HV_HOOK(NetNeighbours, openDailyGoals),
        HV_HOOK(NetNeighbours, openVipMatrix),
        HV_HOOK(NetNeighbours, sendSoundSetting),

        HV_HOOK(RtsNeighbours, sessionToken),
        HV_HOOK(RtsNeighbours, networkReady),
        HV_HOOK(RtsNeighbours, setRetryState),
        HV_HOOK(RtsNeighbours, rtsResponseHandler),
        HV_HOOK(RtsNeighbours, networkErrorHandler),
        HV_HOOK(RtsNeighbours, getLobbyData),
        HV_HOOK(RtsNeighbours, notificationHandler),
        HV_HOOK(RtsNeighbours, hideStatusDialog),
        HV_HOOK(RtsNeighbours, parseHourlyBonus),
        HV_HOOK(RtsNeighbours, setDailyBonusEnabled),
        HV_HOOK(RtsNeighbours, parseUserInfo),
    };
    return hooks;
}

constexpr const char* kTestSeam = "a test seam: the member function makes the real call when the hook is unset";

const std::vector<Empty>& EmptyHooks() {
    static const std::vector<Empty> hooks = {
        HV_EMPTY(AppNeighbours, softKeyboardVisible, "a desktop has no soft keyboard"),
        HV_EMPTY(SlotNeighbours, playSound, kTestSeam),
        HV_EMPTY(SlotNeighbours, showAlert, kTestSeam),
        HV_EMPTY(SlotNeighbours, loadViewError, kTestSeam),
        HV_EMPTY(SlotNeighbours, routeCommand, kTestSeam),
        HV_EMPTY(SlotNeighbours, leaveToLobby, kTestSeam),
    };
    return hooks;
}

/// The std::function members of a header, comments left out.
std::vector<std::string> HooksDeclaredIn(const fs::path& header) {
    // A header that cannot be opened yields no lines and so no names; its hooks then show up as
    // listed but not declared.
    std::ifstream in(header);
    std::stringstream text;
    // Cuts each line at its comment, so that a hook mentioned in prose is not counted. Without
    // "//", find gives npos and substr keeps the whole line. The line break is put back to keep
    // words of neighbouring lines apart.
    for (std::string line; std::getline(in, line);)
        text << line.substr(0, line.find("//")) << '\n';
    const std::string code = text.str();
    std::vector<std::string> names;
    // A member's name is followed by ";", "=" or "{". A parameter, followed by ")" or ",", does
    // not match, nor does a function that returns a std::function, whose name is followed by "(".
    static const std::regex kName(R"(^\s*(\w+)\s*[;={])");
    for (size_t at = code.find("std::function<"); at != std::string::npos; at = code.find("std::function<", at)) {
        size_t end = at + std::string_view("std::function<").size();
        // Finds the bracket that closes the type by counting depth. In
        // "std::function<void(std::vector<int>)> done;" the depth goes 1, 2 at "vector<", 1 at the
        // first ">" and 0 at the last, which leaves end just past it. The size check ends the loop
        // if the bracket is never closed.
        for (int depth = 1; depth > 0 && end < code.size(); ++end)
            depth += code[end] == '<' ? 1 : code[end] == '>' ? -1 : 0;
        std::smatch match;
        // Needs a variable of its own, because match holds iterators into this string. The name is
        // looked for in the next 200 characters at most.
        const std::string rest = code.substr(end, 200);
        if (std::regex_search(rest, match, kName)) names.push_back(match[1]);
        // Goes on behind the whole type, so a std::function among the arguments of another is not
        // taken for a hook.
        at = end;
    }
    return names;
}

/// Every hook of every neighbours file under the source folder, as "File.member".
std::set<std::string> DeclaredHooks() {
    std::set<std::string> hooks;
    // Throws if the folder does not exist, which fails the test before any names are compared.
    for (const auto& entry : fs::recursive_directory_iterator(HALVERN_SOURCE_DIR)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".h" || !path.stem().string().ends_with("Neighbours")) continue;
        // The prefix is the header's file name, not the type inside it. A neighbours type
        // therefore has to be named like its header, or its hooks match nothing on the lists.
        for (const std::string& member : HooksDeclaredIn(path))
            hooks.insert(path.stem().string() + "." + member);
    }
    return hooks;
}

// Compares the lists with the text of the headers, in both directions, and needs no running
// client.
TEST(NeighboursTest, EveryHookOfEveryNeighboursFileIsOnOneList) {
    std::set<std::string> listed;
    for (const Filled& hook : FilledHooks())
        EXPECT_TRUE(listed.insert(hook.name).second) << hook.name << " is listed twice";
    // Goes into the same set as the filled hooks, so a hook that stands on both lists is reported
    // too.
    for (const Empty& hook : EmptyHooks())
        EXPECT_TRUE(listed.insert(hook.name).second) << hook.name << " is listed twice";
    const std::set<std::string> declared = DeclaredHooks();
    // With no headers found, the first loop below would have nothing to check. The lists hold 81
    // names (75 filled, 6 empty), so 60 leaves room for some to go.
    ASSERT_GT(declared.size(), 60u) << "the neighbours files were not found under " << HALVERN_SOURCE_DIR;
    for (const std::string& name : declared)
        EXPECT_TRUE(listed.contains(name)) << name << " is declared but on no list: fill it where the product wires "
                                           << "its neighbours, or list it as empty with the reason";
    // The macros already prove that the member exists. What this catches is a listed hook the scan
    // did not find, such as one that is no longer written as a std::function.
    for (const std::string& name : listed)
        EXPECT_TRUE(declared.contains(name)) << name << " is listed but no neighbours file declares it";
}

class StartedClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        setup.assets = CommandLine::DefaultAssets();
        setup.dataDir = folder.Path() / "data";
        // A player who last played the slots: the start goes through the splash, which wires the most.
        std::filesystem::create_directories(*setup.dataDir);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the client opens. The number after "end" goes with the count of "+" lines, here one.
        std::ofstream(*setup.dataDir / "preferences") << "halvern-kv 1\n+ LastPlayedGame\ts\tSLOTS\nend 1\n";
        setup.server = backend.BaseUrl();
        setup.frameTime = true;
        // When this fails, the test body is skipped but TearDown still runs, so Close is also
        // called on a client that did not open.
        ASSERT_TRUE(client.Open(setup, error)) << error;
    }
    /// Runs frames until `done`, for at most that many frames and as much wall time (answers take wall time).
    bool RunUntil(const std::function<bool()>& done, int frames = 60 * 20) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(frames * 1000 / 60);
        // Gives up only when both limits are spent. The default 1200 frames make 20 seconds; if
        // they run through in 2, frames go on for the other 18 so that the back end has time to
        // answer.
        for (int frame = 0; frame < frames || std::chrono::steady_clock::now() < end; ++frame) {
            if (done()) return true;
            client.Frame();
        }
        // Asks once more, since the last frame may have brought the result.
        return done();
    }
    /// Through the splash and past it: whatever start-up wires on its way is wired.
    bool PastTheSplash() {
        auto& scenes = client.GetEngine().GetScenes();
        // Remembers that the splash was seen. Another scene may be current before it, so "not the
        // splash" alone could be true before the start had got that far.
        bool splashed = false;
        return RunUntil([&] {
            if (scenes.Current() == "Common_SplashScreen") splashed = true;
            return splashed && scenes.Current() != "Common_SplashScreen";
        });
    }
    void TearDown() override { client.Close(); }

    // The back end and the folder are declared before the client, so they are destroyed after it.
    BackendProcess backend;
    TempFolder folder;
    ClientSetup setup;
    Client client;
    std::string error;
};

TEST_F(StartedClientTest, FillsEveryHookButThoseListedAsEmpty) {
    // Asked earlier, hooks that start-up had not reached yet would be reported as missing.
    ASSERT_TRUE(PastTheSplash());
    for (const Filled& hook : FilledHooks())
        EXPECT_TRUE(hook.isSet()) << hook.name << " is not filled by the started client";
    for (const Empty& hook : EmptyHooks())
        EXPECT_FALSE(hook.isSet()) << hook.name << " is filled now: take it off the list of empty hooks ("
                                   << hook.reason << ")";
}

TEST_F(StartedClientTest, TheNativeSideGetsTheLogAndReceiptAddressesOfTheEndpointTable) {
    ASSERT_TRUE(PastTheSplash());
    const std::string base = backend.BaseUrl();
    EXPECT_EQ(ApplicationProperty::GetServerRequestUrl("DATA_COLLECTION_LOG"), base + "/logs/collect");
    EXPECT_EQ(ApplicationProperty::GetServerRequestUrl("PURCHASE_UPDATE"), base + "/store/purchase-update");
    // An unknown name gives an empty result, not an address made from the base alone.
    EXPECT_FALSE(ApplicationProperty::GetServerRequestUrl("NO_SUCH_ENDPOINT"));
    // What the splash handed the device's system-properties plugin.
    auto* bridge = dynamic_cast<DesktopBridge*>(MediaPlatform::Bridge());
    // The cast gives null if another kind of bridge is in place; the test stops here before using
    // it.
    ASSERT_TRUE(bridge);
    auto* plugin = bridge->Find<SystemPropertiesPlugin>(SystemPropertiesPlugin::kClassName);
    ASSERT_TRUE(plugin);
    const Json& properties = plugin->Received();
    EXPECT_EQ(properties["logurl"].Text(), base + "/logs/collect") << properties.Dump();
    EXPECT_EQ(properties["iapupdateurl"].Text(), base + "/store/purchase-update");
}

} // namespace
} // namespace hv::test
