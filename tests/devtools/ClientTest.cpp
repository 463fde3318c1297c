// Starting the client: the command line, the faults that stop it with one clear line, and damaged preferences or a
// device id that cannot be stored, which do not.
#include "devtools/launch/Client.h"
#include "app/config/ApplicationProperty.h"
#include "app/startup/StartupNeighbours.h"
#include "devtools/AssetFolder.h"
#include "devtools/launch/CommandLine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/platform/Window.h"
#include "support/ScopedVariable.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace hv {
namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

TEST(CommandLineTest, ReadsOptionsAndOneLink) {
    std::string error;
    auto o = CommandLine::Parse({"--data-dir", "/tmp/d", "--server", "http://127.0.0.1:9", "halvern://lobby"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->dataDir, fs::path("/tmp/d"));
    EXPECT_EQ(o->server, "http://127.0.0.1:9");
    EXPECT_EQ(o->deepLink, "halvern://lobby");
    EXPECT_FALSE(o->help || o->version);
    auto none = CommandLine::Parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->dataDir) << "no --data-dir: the XDG folders";
    EXPECT_TRUE(CommandLine::Parse({"--help"}, error)->help);
    EXPECT_TRUE(CommandLine::Parse({"--version"}, error)->version);
}

TEST(CommandLineTest, ADeveloperStartIsAskedForByTheOptionOrTheEnvironment) {
    std::string error;
    // Cleared first, because the shell that runs the tests may have the variable set, which would
    // make the plain start a developer start.
    unsetenv("HALVERN_DEVELOPER");
    EXPECT_FALSE(CommandLine::Parse({}, error)->developer);
    EXPECT_TRUE(CommandLine::Parse({"--developer"}, error)->developer);
    // Of these four values 1 alone switches it on; 0, yes and an empty value leave it off, so
    // being set is not enough.
    for (const auto& [value, on] : {std::pair{"1", true}, {"0", false}, {"yes", false}, {"", false}}) {
        setenv("HALVERN_DEVELOPER", value, 1);
        EXPECT_EQ(CommandLine::Parse({}, error)->developer, on) << value;
    }
    // The environment belongs to the whole process, so a value left here would reach later tests
    // that parse a command line.
    unsetenv("HALVERN_DEVELOPER");
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--server"}, "--server needs a value"},
        {{"--fullscreen"}, "unknown option --fullscreen"},
        {{"a://one", "a://two"}, "more than one link: a://two"},
    };
    for (auto& c : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::Parse(c.args, error)) << c.error;
        EXPECT_EQ(error, c.error);
    }
}

// Members are destroyed in reverse order, so the client goes before the folder that holds its
// assets and data. SetUp does not open the client, which lets a test change the files or the setup
// first.
class ClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("config/Start.xml", "<StartConfig scene=\"First\"/>\n");
        folder.Write("scenes/First.xml", "<Scene><Object name=\"Hello\"><Canvas/></Object></Scene>\n");
        setup.assets = folder.Root();
        setup.dataDir = folder.Path("data");
        setup.frameTime = true;
    }
    test::AssetFolder folder;
    ClientSetup setup;
    Client client;
    std::string error;
};

TEST_F(ClientTest, OpensOnTheSceneTheStartConfigurationNames) {
    ASSERT_TRUE(client.Open(setup, error)) << error;
    EXPECT_EQ(client.GetEngine().GetScenes().Current(), "First");
    EXPECT_TRUE(client.Frame()) << "the first frame is drawn";
    EXPECT_FALSE(client.Frame()) << "an unchanged screen is not drawn again";
    EXPECT_TRUE(fs::is_directory(folder.Path("data")));

    // A screen that turns the device once the client has closed (its window gone) reaches nothing.
    client.Close();
    // The hook is reached through a static function and so outlasts the client. Close has to take
    // the client's handler out, or this call would use a window that no longer exists.
    StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, ScreenOrientation::Portrait);
}

TEST_F(ClientTest, ADeveloperStartOpensTheDeveloperSceneInsteadAndOnlyForThatProcess) {
    folder.Write("scenes/Developer.xml", "<Scene><Object name=\"Tools\"><Canvas/></Object></Scene>\n");
    // Start.xml still names First, so this flag alone brings up the other scene.
    setup.developer = true;
    ASSERT_TRUE(client.Open(setup, error)) << error;
    EXPECT_EQ(client.GetEngine().GetScenes().Current(), Client::kDeveloperScene);
    EXPECT_TRUE(ApplicationProperty::DeveloperMode());
    client.Close();
    // The same object is opened again in the same process. DeveloperMode is read without a client,
    // so the second Open has to set it back; otherwise it would stay on from the first.
    setup.developer = false;
    ASSERT_TRUE(client.Open(setup, error)) << error;
    EXPECT_EQ(client.GetEngine().GetScenes().Current(), "First");
    EXPECT_FALSE(ApplicationProperty::DeveloperMode());
}

// A screen asking again for the shape the window already has leaves the player's size alone; another shape turns
// the window to that shape's reference size.
TEST_F(ClientTest, TheWindowTurnsOnlyWhenAScreenAsksForTheOtherShape) {
    ASSERT_TRUE(client.Open(setup, error)) << error;
    auto turn = [](ScreenOrientation o) { StartupNeighbours::Call(StartupNeighbours::Get().setOrientation, o); };
    // Landscape, but not the reference size of 1334 by 750, so that an unwanted resize shows up in
    // the next check.
    client.Window().SetSize({1600, 800});
    ASSERT_EQ(client.Window().PixelSize(), (Vec2i{1600, 800}));
    turn(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(client.Window().PixelSize(), (Vec2i{1600, 800})) << "already landscape";
    turn(ScreenOrientation::Portrait);
    EXPECT_EQ(client.Window().PixelSize(), (Vec2i{750, 1334}));
    turn(ScreenOrientation::Portrait);
    EXPECT_EQ(client.Window().PixelSize(), (Vec2i{750, 1334}));
    // The turn back gives the reference size, not the 1600 by 800 from before: the earlier size is
    // not remembered.
    turn(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(client.Window().PixelSize(), (Vec2i{1334, 750}));
}

TEST_F(ClientTest, WithoutPresentingItCountsEveryFrameAndStillShootsTheScreen) {
    // Replaces the fixture's scene, so it has to come before Open reads it. The red square is far
    // larger than the 1334 by 750 reference size, which makes it cover the middle of the screen.
    folder.Write("scenes/First.xml",
                 "<Scene><Object name=\"Hello\"><Canvas/>"
                 "<Object size=\"4000 4000\"><Image color=\"#FF0000\"/></Object></Object></Scene>\n");
    setup.present = false;
    ASSERT_TRUE(client.Open(setup, error)) << error;
    EXPECT_TRUE(client.Frame()) << "the frame counts as drawn";
    EXPECT_FALSE(client.Frame());
    int w = 0, h = 0;
    auto pixels = client.Screenshot(w, h);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    // Row h / 2 times the width, plus column w / 2, times four bytes a pixel, is the offset of the
    // middle pixel's first byte. At 1334 by 750 that is (375 * 1334 + 667) * 4 = 2003668. Red
    // comes first and green next; checking both tells red from a white or a black picture.
    const size_t centre = (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(w / 2)) * 4;
    EXPECT_EQ(pixels[centre], 0xFF) << "the screenshot is rasterised all the same";
    EXPECT_EQ(pixels[centre + 1], 0);
}

TEST_F(ClientTest, WhatStopsItIsOneLineThatNamesIt) {
    struct Case {
        const char* what;
        std::function<void(ClientSetup&, test::AssetFolder&)> spoil;
        const char* says;
    };
    const Case cases[] = {
        {"no asset folder", [](ClientSetup& s, test::AssetFolder&) { s.assets = "/no/such/assets"; },
         "no asset folder at /no/such/assets"},
        {"no fonts", [](ClientSetup& s, test::AssetFolder&) { s.fonts = "/no/such/fonts"; }, "font"},
        {"no start configuration", [](ClientSetup&, test::AssetFolder& f) { fs::remove(f.Path("config/Start.xml")); },
         "config/Start.xml: missing"},
        {"a broken first scene",
         [](ClientSetup&, test::AssetFolder& f) { f.Write("scenes/First.xml", "<Scene>\n  <Nope/>\n</Scene>\n"); },
         "scenes/First.xml:2: expected <Object>"},
    };
    for (auto& c : cases) {
        // A fresh setup and folder for each case keep one fault from hiding the next. The client
        // is shared, so a failed Open also has to leave it fit for the next try.
        ClientSetup s = setup;
        test::AssetFolder f;
        f.Write("config/Start.xml", "<StartConfig scene=\"First\"/>\n");
        f.Write("scenes/First.xml", "<Scene/>\n");
        s.assets = f.Root();
        // Spoiling comes last, after the good files and the asset path are in place, since it
        // overwrites or removes them.
        c.spoil(s, f);
        std::string why;
        EXPECT_FALSE(client.Open(s, why)) << c.what;
        EXPECT_THAT(why, HasSubstr(c.says)) << c.what;
        EXPECT_EQ(why.find('\n'), std::string::npos) << c.what << ": one line";
        EXPECT_FALSE(client.IsOpen()) << c.what << ": nothing is left open";
    }
}

TEST_F(ClientTest, NoDisplayIsOneLine) {
    // Naming x11 keeps SDL from falling back on a driver that needs no display, and without
    // DISPLAY x11 has nothing to connect to. The variables must stand before Open, which is when
    // the video driver starts.
    test::ScopedVariable driver("SDL_VIDEODRIVER", "x11"), display("DISPLAY", nullptr),
        wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_FALSE(client.Open(setup, error));
    EXPECT_THAT(error, HasSubstr("cannot open a display"));
}

TEST_F(ClientTest, DamagedPreferencesAreSetAsideAndTheClientStarts) {
    fs::create_directories(folder.Path("data"));
    std::ofstream(folder.Path("data/preferences")) << "this is not a preferences file";
    ASSERT_TRUE(client.Open(setup, error)) << error;
    EXPECT_TRUE(fs::exists(folder.Path("data/preferences.damaged")));
    EXPECT_EQ(client.GetEngine().GetScenes().Current(), "First");
}

// The client still starts with an id of this run only, but the next start is another device to the back end: that
// must be said, not passed over.
TEST_F(ClientTest, ADeviceIdThatCannotBeStoredIsLoggedAndOneThatCanIsNot) {
    std::vector<std::string> warnings;
    log::SetSink([&](LogLevel level, std::string_view channel, std::string_view text) {
        // The text is a view that may not outlast the call, so a copy is kept.
        if (level == LogLevel::Warning && channel == "device") warnings.emplace_back(text);
    });
    ASSERT_TRUE(client.Open(setup, error)) << error;
    client.Close();
    // front() is reached only when the check has failed, that is, when there is a warning to show;
    // gtest does not evaluate the streamed part otherwise.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_TRUE(fs::is_regular_file(folder.Path("data/device-id")));

    // The stored id has to go first: a directory cannot be made where a file of that name stands.
    fs::remove(folder.Path("data/device-id"));
    fs::create_directory(folder.Path("data/device-id")); // in the way of the file that would replace it
    Client again;
    ASSERT_TRUE(again.Open(setup, error)) << error;
    again.Close();
    log::SetSink(nullptr);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], HasSubstr("device-id"));
}

} // namespace
} // namespace hv
