// Reading journeys: every step form, and lines that are not steps named by file and line before anything runs.
#include "devtools/drive/Journey.h"
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hv {
namespace {

using K = JourneyStep::Kind;

// Steps are looked up by index while messages name lines. The two drift apart by what was skipped:
// the comment and the blank line take a line number each but leave no step.
TEST(JourneyTest, ReadsEveryStepAndSkipsCommentsAndBlankLines) {
    auto j = Journey::Parse("# a comment\n"
                            "tap PlayButton\n"
                            "\n"
                            "type  hello  world \n"
                            "key Escape\n"
                            "drag List 0 -300.5\n"
                            "wait 1.5\n"
                            "until view Lobby\n"
                            "until text Welcome back\n"
                            "expect Balance 1,000\n"
                            "expect Empty\n"
                            "control fault {\"route\": \"/auth\", \"status\": 500}\n"
                            "control requests\n"
                            "restart\n"
                            "shot out/lobby.png\n"
                            "dump\n"
                            "size 750x1334\n"
                            "balance\n"
                            "remember before\n"
                            "balance same before\n"
                            "balance moved before /casino/play\n"
                            "until page score\n",
                            "j.journey");
    const auto& s = j.Steps();
    // Twenty-two lines less the comment and the blank one. A mismatch stops the test here, because
    // the indexes below would read past the end of a shorter list.
    ASSERT_EQ(s.size(), 20u);
    EXPECT_EQ(s[0].kind, K::Tap);
    EXPECT_EQ(s[0].name, "PlayButton");
    EXPECT_EQ(s[0].line, 2);
    EXPECT_EQ(s[1].text, " hello  world"); // spaces kept but for the separator and the line's end
    EXPECT_EQ(s[2].name, "Escape");
    EXPECT_EQ(s[3].kind, K::Drag);
    EXPECT_FLOAT_EQ(s[3].y, -300.5f);
    // A wait keeps its seconds in x, the field a size uses for its width, so what x means depends
    // on the kind.
    EXPECT_FLOAT_EQ(s[4].x, 1.5f);
    EXPECT_EQ(s[5].kind, K::UntilView);
    EXPECT_EQ(s[6].kind, K::UntilText);
    EXPECT_EQ(s[6].text, "Welcome back");
    EXPECT_EQ(s[7].text, "1,000");
    // An expect with a name alone is a valid step with empty text, unlike "until text", which is
    // refused without one.
    EXPECT_EQ(s[8].text, "");
    EXPECT_EQ(s[9].name, "fault");
    // Only the first word after "control" is split off. The rest of the line stays one text, so
    // the JSON keeps its spaces and quotes.
    EXPECT_EQ(s[9].text, "{\"route\": \"/auth\", \"status\": 500}");
    EXPECT_EQ(s[10].text, "");
    EXPECT_EQ(s[11].kind, K::Restart);
    EXPECT_EQ(s[12].name, "out/lobby.png");
    EXPECT_EQ(s[13].kind, K::Dump);
    EXPECT_FLOAT_EQ(s[14].x, 750);
    EXPECT_FLOAT_EQ(s[14].y, 1334);
    EXPECT_EQ(j.Where(s[14]), "j.journey:17");
    EXPECT_EQ(s[15].kind, K::Balance);
    EXPECT_EQ(s[16].kind, K::Remember);
    EXPECT_EQ(s[16].name, "before");
    EXPECT_EQ(s[17].kind, K::BalanceSame);
    EXPECT_EQ(s[17].name, "before");
    EXPECT_EQ(s[18].kind, K::BalanceMoved);
    EXPECT_EQ(s[18].text, "/casino/play");
    EXPECT_EQ(s[19].kind, K::UntilPage);
    EXPECT_EQ(s[19].name, "score");
}

TEST(JourneyTest, ALineThatIsNotAStepIsNamedByFileAndLine) {
    struct Case {
        const char* line;
        const char* reason;
    };
    // A missing height ("size 100") and a zero width ("size 0x100") are refused with the same
    // reason.
    const Case cases[] = {
        {"click Button", "unknown step 'click'"},
        {"tap", "needs an object name"},
        {"tap A B", "unexpected 'B'"},
        {"drag List 10", "needs DY"},
        {"drag List ten 3", "DX is not a number"},
        {"wait soon", "seconds is not a number"},
        {"wait -1", "cannot be negative"},
        {"until seen X", "until takes 'view NAME', 'text TEXT', 'page KEY' or 'quit'"},
        {"until page", "needs a message key"},
        {"until text", "needs text"},
        {"shot picture.jpg", "a shot is a .png file"},
        {"size 100", "a size is WIDTHxHEIGHT"},
        {"size 0x100", "a size is WIDTHxHEIGHT"},
        {"link", "needs a link"},
        {"remember", "needs a mark name"},
        {"balance up before", "balance takes nothing, 'same MARK' or 'moved MARK PATH'"},
        {"balance same", "needs a mark name"},
        {"balance moved before", "needs a path"},
        {"balance moved before casino/play", "a path starts with '/'"},
        {"balance same before now", "unexpected 'now'"},
    };
    for (auto& c : cases) {
        try {
            Journey::Parse(std::string("dump\n\n") + c.line + "\n", "bad.journey");
            // Reached only when Parse throws nothing. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const JourneyError& e) {
            EXPECT_THAT(e.what(), ::testing::StartsWith("bad.journey:3: ")) << c.line;
            EXPECT_THAT(e.what(), ::testing::HasSubstr(c.reason)) << c.line;
        }
    }
}

} // namespace
} // namespace hv
