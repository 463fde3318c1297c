// The drive tool on a real client: taps reach only what a player could tap, and a failing journey reports its
// line, the screen and a screenshot.
#include "devtools/drive/Driver.h"
#include "devtools/AssetFolder.h"
#include "engine/Ui.h"
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

using ::testing::HasSubstr;

// Cover shares its position with Under and is larger, 260 by 160 against 200 by 100, so it hides
// the button fully; it has no button itself, yet stops the tap. Off stands clear of it and fails
// for being disabled alone. The second canvas sorts below the first and its screen names a
// template that does not exist, so that Broken is a button a player can tap but whose click logs
// an error.
constexpr const char* kScene = R"(<Scene>
  <Object name="Screen" id="screen">
    <Canvas/>
    <WelcomeScreen toastTemplate="Note" toastText="Tapped"/>
    <Object name="Greeting" pos="0 300" size="400 60"><Label text="Hello there"/></Object>
    <Object name="Ok" pos="-400 0" size="200 100">
      <Image color="#00FF00"/><Button onClick="#screen:WelcomeScreen.OnClickPlay"/>
    </Object>
    <Object name="Off" pos="-150 0" size="200 100">
      <Image color="#888888"/><Button interactable="false" onClick="#screen:WelcomeScreen.OnClickPlay"/>
    </Object>
    <Object name="Under" pos="150 0" size="200 100">
      <Image color="#0000FF"/><Button onClick="#screen:WelcomeScreen.OnClickPlay"/>
    </Object>
    <Object name="Cover" pos="150 0" size="260 160"><Image color="#FF000080"/></Object>
    <Object name="Name" pos="0 -200" size="400 80">
      <Image color="#222222"/><InputField textLabel="#nameText"/>
      <Object id="nameText" anchor="fill"><Label/></Object>
    </Object>
  </Object>
  <Object name="Other" id="other">
    <Canvas sortingOrder="-1"/>
    <WelcomeScreen toastTemplate="NoSuchTemplate"/>
    <Object name="Broken" pos="400 0" size="200 100">
      <Image color="#FFFF00"/><Button onClick="#other:WelcomeScreen.OnClickPlay"/>
    </Object>
  </Object>
</Scene>
)";

class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write("config/Start.xml", "<StartConfig scene=\"Test\"/>\n");
        folder.Write("scenes/Test.xml", kScene);
        folder.Write("templates/Note.xml", "<Object name=\"Toast\" size=\"300 60\"><Label/></Object>\n");
        ClientSetup setup;
        setup.assets = folder.Root();
        setup.dataDir = folder.Path("data");
        // Start opens the client on the files written above, so they have to be in place first; a
        // failed start ends SetUp and the test body is not run.
        driver = std::make_unique<Driver>(setup);
        driver->print = [this](const std::string& text) { printed += text; };
        std::string error;
        ASSERT_TRUE(driver->Start(error)) << error;
    }

    /// Runs the lines as a journey; the report when it fails, else empty.
    std::string Play(const std::string& lines, const std::string& shot = {}) {
        return driver->Run(Journey::Parse(lines, "test.journey"), shot).report;
    }

    test::AssetFolder folder;
    std::unique_ptr<Driver> driver;
    std::string printed;
};

TEST_F(DriverTest, ATapOnAnInteractableButtonReachesTheGame) {
    // A click is seen by its effect: the button calls OnClickPlay, which shows the Note template
    // with the text Tapped. The wait comes before the check, and in an expect step the text after
    // the name runs to the end of the line.
    EXPECT_EQ(Play("tap Ok\nuntil view Toast\nexpect Toast Tapped\nexpect Greeting Hello there\n"), "");
}

TEST_F(DriverTest, ATapFailsOnWhatAPlayerCouldNotTap) {
    struct Case {
        const char* name;
        const char* reason;
    };
    const Case cases[] = {
        {"Off", "'Off' is disabled"},
        {"Under", "'Under' is covered by 'Cover'"},
        {"Ghost", "no visible object named 'Ghost'"},
    };
    for (auto& c : cases) {
        std::string why;
        JourneyStep tap;
        // Built by hand and run alone, the step gives the bare reason, without the journey name
        // and line that Run puts before it.
        tap.kind = JourneyStep::Kind::Tap;
        tap.name = c.name;
        EXPECT_FALSE(driver->RunStep(tap, why)) << c.name;
        EXPECT_EQ(why, c.reason);
    }
    EXPECT_FALSE(driver->GetClient().GetEngine().GetWorld().FindAnywhere("Toast")) << "a refused tap clicked";
}

TEST_F(DriverTest, AWaitGivesUpAsSoonAsItsStopHolds) {
    // Returns the step by value, so it outlives the journey it was parsed from.
    auto step = [](const char* line) { return Journey::Parse(std::string(line) + "\n", "t").Steps().front(); };
    EXPECT_TRUE(driver->Ready(step("tap Ok")));
    EXPECT_FALSE(driver->Ready(step("tap Under")));
    EXPECT_TRUE(driver->Ready(step("until view Greeting")));
    EXPECT_FALSE(driver->Ready(step("until view Ghost")));
    EXPECT_TRUE(driver->Ready(step("until text Hello there")));
    EXPECT_FALSE(driver->Ready(step("until text Goodbye")));

    const JourneyStep okReady = step("tap Ok");
    // Ok can be tapped from the start, so the stop already holds when the wait begins. The wait
    // for Ghost must end within a few frames, while the wait for Greeting below passes although
    // the stop still holds: the wanted thing counts before the stop.
    driver->stopWaiting = [&] { return driver->Ready(okReady); };
    const uint64_t before = driver->GetClient().GetEngine().GetClock().Frame();
    std::string why;
    EXPECT_FALSE(driver->RunStep(step("until view Ghost"), why));
    EXPECT_EQ(why, "no object named 'Ghost' became visible");
    EXPECT_LT(driver->GetClient().GetEngine().GetClock().Frame() - before, 5u) << "it did not wait out its time";
    EXPECT_TRUE(driver->RunStep(step("until view Greeting"), why)) << "what is there still passes";
}

TEST_F(DriverTest, AThinnedOutRunDrawsOneFrameInNAndLosesNoChange) {
    driver->drawEvery = 10;
    std::vector<int> drawnAt;
    int frame = 0;
    driver->GetClient().frameObserver = [&](double, bool drew) {
        // The comma counts the frame first and then tests drew, so undrawn frames are counted too.
        if (++frame, drew) drawnAt.push_back(frame);
    };
    // The first frame brings the toast; the frames up to the tenth leave it undrawn, the tenth draws it.
    EXPECT_EQ(Play("tap Ok\nwait 1\n"), "");
    ASSERT_FALSE(drawnAt.empty());
    EXPECT_EQ(drawnAt.front(), 10);
    for (int at : drawnAt)
        EXPECT_EQ(at % 10, 0) << "frame " << at << " was drawn";
}

TEST_F(DriverTest, TypingGoesToTheFieldThatHasTheFocus) {
    EXPECT_THAT(Play("type early\n"), HasSubstr("test.journey:1: type early: no field has the focus"));
    // Of the two spaces before Lovelace the first ends the word type and the second is typed. That
    // gives Ada Lovelace, and Backspace takes the last letter.
    EXPECT_EQ(Play("tap Name\ntype Ada\ntype  Lovelace\nkey Backspace\nexpect Name Ada Lovelac\n"), "");
}

TEST_F(DriverTest, AnErrorTheGameLogsFailsTheStep) {
    // The tap itself is allowed; what fails the step is the error logged for the missing template.
    std::string report = Play("tap Broken\n");
    EXPECT_THAT(report, HasSubstr("test.journey:1: tap Broken: the game "));
    EXPECT_THAT(report, HasSubstr("NoSuchTemplate"));
}

TEST_F(DriverTest, AFailureReportsTheLineTheScreenAndAShot) {
    std::string shot = folder.Path("failed.png");
    std::string report =
        Play("size 750x1334\ndump\n# the greeting is not this\nexpect Greeting Goodbye\ntap Ok\n", shot);
    EXPECT_THAT(report, HasSubstr("test.journey:4: expect Greeting Goodbye: 'Greeting' shows 'Hello there'"));
    EXPECT_THAT(report, HasSubstr("screen 750x1334, scene Test"));
    EXPECT_THAT(report, HasSubstr("Greeting ["));
    EXPECT_THAT(report, HasSubstr("\"Hello there\""));
    EXPECT_THAT(report, HasSubstr("Off [")) << "the dump lists controls";
    EXPECT_THAT(report, HasSubstr("(disabled)"));
    EXPECT_THAT(report, ::testing::Not(HasSubstr("Toast"))) << "it stopped at the failing line";
    EXPECT_THAT(printed, HasSubstr("screen 750x1334")) << "the dump step printed";
    // file_size throws when there is no file, so this covers a missing shot as well as an empty
    // one.
    EXPECT_GT(std::filesystem::file_size(shot), 0u);
}

TEST_F(DriverTest, RestartOpensTheClientAgainOnTheSameData) {
    EXPECT_EQ(Play("tap Ok\nuntil view Toast\nrestart\n"), "");
    EXPECT_FALSE(driver->GetClient().GetEngine().GetWorld().FindAnywhere("Toast")) << "a fresh start";
    EXPECT_EQ(driver->GetClient().Folders().Data(), std::filesystem::path(folder.Path("data")));
    EXPECT_EQ(Play("tap Ok\nuntil view Toast\n"), "");
}

TEST_F(DriverTest, MarksFromAnEarlierRunAreKnownButOnlyTheirChipsCanBeJudged) {
    // Each line holds a name and a chip count and nothing else, so there is no place in the back
    // end's journal from which a moved check could begin.
    folder.Write("marks", "leaving 1022800\nsigned-in 1000000\n");
    driver->KeepMarksIn(folder.Path("marks"));
    // The back end's journal and the client's exchanges of that run are gone: a move since then cannot be told.
    EXPECT_THAT(Play("balance moved signed-in /casino/slot-game-tournament\n"),
                HasSubstr("'signed-in' was remembered by an earlier run: only 'balance same' can judge it"));
    EXPECT_THAT(Play("balance same elsewhere\n"), HasSubstr("nothing was remembered as 'elsewhere'"));
}

} // namespace
} // namespace hv
