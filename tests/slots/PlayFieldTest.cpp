// The play field: building the reels, stopping them on the answer, reporting the outcome, and drawing wins with
// server values checked before they index anything.
#include "slots/machine/ConfigureSlotTheme.h"
#include "slots/machine/DrawLines.h"
#include "slots/machine/IPlayFieldActionsListener.h"
#include "slots/machine/SlotGamePlayField.h"
#include "support/EngineFixture.h"

#include "engine/widgets/Image.h"
#include <cmath>
#include <set>
#include <tuple>

namespace hv {
namespace {

/// Records what the play field reports.
class StateLog final : public Component, public IPlayFieldActionsListener {
public:
    // Reports are appended and not cleared, so the list's length tells how far the machine has
    // come: one entry for the load, then two for each finished spin.
    void SlotGameStateListener(const std::string& status) override { states.push_back(status); }
    std::vector<std::string> states;
};
// Registers the type so that the XML in Build can name it as an element.
HV_COMPONENT(StateLog);

// Rows and columns count from 1, and a line's number is its place in this list: 1 is the middle
// row, 2 the top, 3 the bottom, 4 the diagonal going down and 5 the one going up. The tests rely
// on this order.
constexpr const char* kLines3x3 = R"({"plInfo":{"pl":[
  {"payline":[{"row":2,"col":1},{"row":2,"col":2},{"row":2,"col":3}]},
  {"payline":[{"row":1,"col":1},{"row":1,"col":2},{"row":1,"col":3}]},
  {"payline":[{"row":3,"col":1},{"row":3,"col":2},{"row":3,"col":3}]},
  {"payline":[{"row":1,"col":1},{"row":2,"col":2},{"row":3,"col":3}]},
  {"payline":[{"row":3,"col":1},{"row":2,"col":2},{"row":1,"col":3}]}]}})";

// A test calls Build for the machine, FillPlayField with a Game for the reels, then StartSpin and
// StopSpin with an Answer. Progress is read from the log and results from the object tree under
// root.
class PlayFieldTest : public test::EngineTest {
protected:
    // Overwrites root, field and log without destroying an earlier machine, so a test that builds
    // twice must destroy the old root first.
    void Build(bool staticLines = false, bool animate = true) {
        std::string xml =
            R"(<Object name="Machine" size="1334 750"><Canvas/>
            <ConfigureSlotTheme reelCount="3" startDelayBetweenReels="0.1" reelStopDelay="0.5"
                stopDelayBetweenReels="0.2" animationDelayBetweenPaylines="0.5" useStaticPaylines=")" +
            std::string(staticLines ? "true" : "false") + R"("/>
            <StateLog/>
            <DrawLines/>
            <SlotGamePlayField reelGrid="#grid" reelTemplate="slots/Reel3x3" drawLines="." paylineCount="5"
                staticPaylines="#s1;#s2;#s3;#s4;#s5" anticipationObjects="#a1;#a2;#a3" showPaylineAnimation=")" +
            std::string(animate ? "true" : "false") +
            R"(" symbolAnimations="1:slots/SymbolWin;2:slots/SymbolWin;3:slots/SymbolWin;4:slots/SymbolWin;5:slots/SymbolWin;6:slots/SymbolWin"/>
            <Object id="grid" name="Grid" size="700 450"/>
            <Object id="s1" active="false"/><Object id="s2" active="false"/><Object id="s3" active="false"/>
            <Object id="s4" active="false"/><Object id="s5" active="false"/>
            <Object id="a1" active="false"/><Object id="a2" active="false"/><Object id="a3" active="false"/></Object>)";
        auto tree = Assets::ParseText(xml, "machine.xml");
        // The play field is the fifth child, after the canvas, theme, log and line drawer, so
        // adding an element before it shifts this index. The line data is attached after parsing
        // because its double quotes would end an attribute written in the XML.
        tree->children[4].attributes.emplace_back("paylineData", kLines3x3);
        root = E().GetAssets().Instantiate(*tree);
        field = root->Get<SlotGamePlayField>();
        log = root->Get<StateLog>();
        // The listener must be set before FillPlayField, which already reports whether the load
        // succeeded.
        field->SetPlayfieldActionListener(log);
    }
    // Each reel has ten positions, 0 to 9, and rests on its own index: the third reel rests on
    // position 2.
    std::shared_ptr<SlotGameResponse> Game(int reels = 3) {
        auto game = std::make_shared<SlotGameResponse>();
        game->reelInfo.emplace();
        for (int r = 0; r < reels; ++r) {
            auto reel = std::make_shared<ReelInfo>();
            reel->rows = 3;
            reel->middleIndex = r;
            reel->reelsymbolStrings = std::vector<std::string>{"1", "2", "3", "4", "5", "6", "1", "2", "3", "4"};
            game->reelInfo->push_back(reel);
        }
        return game;
    }
    // The stops become one result per reel, in order. The paylines text is pasted in as raw JSON
    // objects, so the caller must write valid ones. The total win is 10 even when no line is
    // given.
    std::shared_ptr<SlotGameSpinResponse> Answer(const std::vector<int>& stops, const std::string& paylines = "") {
        std::string reels;
        for (int stop : stops)
            reels += (reels.empty() ? "" : ",") + std::string(R"({"miindex":")") + std::to_string(stop) + R"("})";
        return SlotGameSpinResponse::Parse(R"({"rlInfo":[)" + reels + R"(],"totWinAmt":"10","paylines":[)" + paylines +
                                           "]}");
    }
    // The count is the length of the whole log, not the number of new reports. Returns false if
    // the frames run out first, so a machine that hangs fails the test instead of blocking it.
    bool RunUntilState(size_t count, int frames = 2000) {
        for (int i = 0; i < frames && log->states.size() < count; ++i)
            Frames(1);
        return log->states.size() >= count;
    }
    size_t Count(const std::string& name) {
        size_t n = 0;
        // Held in a std::function because the lambda calls itself by name to go down the tree.
        std::function<void(const Ref<Object>&)> walk = [&](const Ref<Object>& o) {
            if (o->Name() == name) ++n;
            for (auto& c : o->Children())
                walk(c);
        };
        walk(root);
        return n;
    }
    Ref<Object> root;
    Ref<SlotGamePlayField> field;
    Ref<StateLog> log;
};

TEST_F(PlayFieldTest, BuildsOneReelPerResultOnlyWhenTheCountMatchesTheTheme) {
    Build();
    // Four results against the theme's reelCount of 3.
    field->FillPlayField(Game(4));
    EXPECT_TRUE(field->Reels().empty());
    EXPECT_TRUE(log->states.empty()) << "a mismatch builds nothing and reports nothing";
    field->FillPlayField(Game());
    EXPECT_EQ(field->Reels().size(), 3u);
    EXPECT_EQ(log->states, std::vector<std::string>{"loadSuccess"});
    EXPECT_EQ(field->PaylineContainersList()[3].cells.size(), 3u);
}

TEST_F(PlayFieldTest, AReelTemplateThatCannotBeMadeFailsTheLoadWithoutABrokenReel) {
    allowErrors = true; // each fault is logged
    // Both ways a reel can fail to appear: a template that cannot be found, and one that does not
    // give a reel.
    for (const char* name : {"slots/NoSuchReel", "slots/PaylineSegment"}) {
        SCOPED_TRACE(name);
        Build();
        field->reelTemplate = name;
        field->FillPlayField(Game());
        EXPECT_TRUE(field->Reels().empty());
        EXPECT_EQ(log->states, std::vector<std::string>{"loadFail"});
        EXPECT_EQ(root->FindDeep("Grid")->ChildCount(), 0u) << "no half-made reel is left in the grid";
        // Clears the way for the next pass, where Build makes a new machine with an empty log.
        DestroyNow(root);
    }
}

TEST_F(PlayFieldTest, StopsOnTheAnswerAndAnimatesTheMarkedSymbolsOfWinningLines) {
    Build();
    field->FillPlayField(Game());
    field->StartSpin();
    EXPECT_EQ(log->states.back(), "spinStarted");
    // Line 4 with the first and third cells marked; line 0 and 6 are not the machine's and are skipped.
    field->StopSpin(Answer({7, 8, 9}, R"({"plId":"4","highlight":"101"},{"plId":"0"},{"plId":"6"})"), false);
    // The three reports are the load, the start of the spin and its outcome.
    ASSERT_TRUE(RunUntilState(3));
    EXPECT_EQ(log->states.back(), "animation");
    EXPECT_EQ(field->Reels()[0]->PositionInRow(2), 7);
    EXPECT_EQ(field->Reels()[1]->PositionInRow(2), 8);
    EXPECT_EQ(field->Reels()[2]->PositionInRow(2), 9);
    Frames(1);
    EXPECT_EQ(Count("PaylineSegment"), 2u) << "the first pass draws the winning line, three cells";
    EXPECT_EQ(Count("SymbolWin"), 0u);
    // Forty frames are about 0.67 seconds, past the 0.5 seconds set between payline animations.
    // The highlight 101 marks two of the three cells, hence two symbols.
    Frames(40);
    EXPECT_EQ(Count("SymbolWin"), 2u) << "then the line with its marked symbols";
    // No frame runs between this call and the counts, so the clearing must happen inside StartSpin
    // itself.
    field->StartSpin();
    EXPECT_EQ(Count("SymbolWin"), 0u) << "a new spin clears the animations";
    EXPECT_EQ(Count("PaylineSegment"), 0u);
}

TEST_F(PlayFieldTest, ReelsWithoutAResultRestAndExtraResultsAreSkipped) {
    Build();
    field->FillPlayField(Game());
    field->StartSpin();
    // Two results for three reels. The total win is still 10, yet the outcome is spinStopped,
    // since no winning line came with it.
    field->StopSpin(Answer({4, 5}), false);
    ASSERT_TRUE(RunUntilState(3));
    EXPECT_EQ(log->states.back(), "spinStopped");
    EXPECT_EQ(field->Reels()[2]->PositionInRow(2), 2) << "the reel without a result stops where it rested";

    field->StartSpin();
    field->StopSpin(Answer({1, 2, 3, 4, 5}), false);
    // The log goes on from the first spin: one load report and two for each of the two spins.
    ASSERT_TRUE(RunUntilState(5));
    EXPECT_EQ(log->states.back(), "spinStopped");
    EXPECT_EQ(field->Reels()[2]->PositionInRow(2), 3);
}

TEST_F(PlayFieldTest, WinsWithoutAnimationEndStoppedAndStaticPaylinesClearWithTheirSymbols) {
    // With payline animation turned off, even a win on a valid line is reported as spinStopped.
    Build(false, false);
    field->FillPlayField(Game());
    field->StartSpin();
    field->StopSpin(Answer({1, 1, 1}, R"({"plId":"1","highlight":"111"})"), false);
    ASSERT_TRUE(RunUntilState(3));
    EXPECT_EQ(log->states.back(), "spinStopped");

    DestroyNow(root);
    Build(true, true);
    field->FillPlayField(Game());
    field->DrawPayline(2, true, "111");
    EXPECT_TRUE(field->PaylineContainersList()[1].staticPayline->ActiveSelf());
    EXPECT_EQ(Count("SymbolWin"), 3u);
    field->ClearAnimations();
    EXPECT_FALSE(field->PaylineContainersList()[1].staticPayline->ActiveSelf());
    EXPECT_EQ(Count("SymbolWin"), 0u) << "symbol animations do not pile up with static paylines";
}

TEST_F(PlayFieldTest, AManualStopLandsEveryReelStillTurningAtOnce) {
    Build();
    field->FillPlayField(Game());
    // Pressed before the first reel lands, and while the ordinary stop has landed the first reel already.
    for (int framesAfterAnswer : {0, 45, 70}) {
        // The log grows with every pass, so the wait below is counted from here: one report for
        // the start, one for the outcome.
        const size_t reported = log->states.size();
        field->StartSpin();
        Frames(10);
        // The third reel's result is marked anti, so the manual stop must also deal with a reel
        // that would otherwise be held back.
        auto answer = Answer({3, 3, 3});
        (*answer->Reels())[2]->anti = true;
        field->StopSpin(answer, false);
        Frames(framesAfterAnswer);
        // The same answer is handed over a second time, now as a manual stop, after the ordinary
        // stop has had 0, 45 or 70 frames.
        field->StopSpin(answer, true);
        // The limit of 18 frames replaces the usual 2000; with that default a slow landing would
        // pass unnoticed.
        ASSERT_TRUE(RunUntilState(reported + 2, 18)) << "every reel down within 0.3 s, " << framesAfterAnswer;
        EXPECT_EQ(log->states.back(), "spinStopped");
        for (auto& reel : field->Reels())
            EXPECT_EQ(reel->PositionInRow(2), 3);
        for (auto& anti : field->anticipationObjects)
            if (anti) EXPECT_FALSE(anti->ActiveSelf()) << "no anticipation left shown";
    }
}

TEST_F(PlayFieldTest, ChoosingLinesPreviewsThemEachInItsOwnColour) {
    Build();
    field->FillPlayField(Game());
    field->ShowPaylines(5);
    Frames(2);
    EXPECT_EQ(Count("PaylineSegment"), 10u) << "five lines of two segments";
    // Every line is drawn opaque in a colour of its own; its two segments share it.
    std::vector<Color> colours;
    std::function<void(const Ref<Object>&)> collect = [&](const Ref<Object>& o) {
        if (o->Name() == "PaylineSegment")
            if (auto image = o->GetInChildren<Image>(true)) colours.push_back(image->color);
        for (auto& child : o->Children())
            collect(child);
    };
    collect(root);
    ASSERT_EQ(colours.size(), 10u);
    // Tuples of the three channels can be ordered, which std::set needs, so its size is the number
    // of different colours.
    std::set<std::tuple<float, float, float>> distinct;
    for (const Color& colour : colours) {
        EXPECT_EQ(colour.a, 1.0f);
        for (float channel : {colour.r, colour.g, colour.b}) {
            EXPECT_GE(channel, 0.0f);
            EXPECT_LE(channel, 1.0f);
        }
        distinct.insert({colour.r, colour.g, colour.b});
    }
    EXPECT_EQ(distinct.size(), 5u);
    // The drawer's list holds only the line drawn last, although all ten segments are in the tree.
    auto segments = root->Get<DrawLines>()->Segments();
    ASSERT_EQ(segments.size(), 2u) << "the last line's";
    for (auto& segment : segments) {
        Vec2 corners[4];
        segment->CanvasCorners(corners);
        // Corners 0 and 3 lie at the two ends of the segment's long side. The expected length is
        // the square root of 182² + 130², about 223.7, plus 2.7 at each end: about 229.1.
        float length = std::hypot(corners[3].x - corners[0].x, corners[3].y - corners[0].y);
        // Line 5 climbs a row a reel: reels 182 units apart, rows 130.
        EXPECT_NEAR(length, std::hypot(182.0f, 130.0f) + 2 * 2.7f, 0.5f) << "from one cell to the next, overlapping";
        // The factor turns radians into degrees; a climb of 130 over 182 is about 35.5 degrees.
        EXPECT_NEAR(segment->Place().rotation, std::atan2(130.0f, 182.0f) * 57.29578f, 0.1f);
    }
    // A smaller choice replaces the earlier preview instead of adding to it: ten segments become
    // two.
    field->ShowPaylines(1);
    Frames(2);
    EXPECT_EQ(Count("PaylineSegment"), 2u);
}

} // namespace
} // namespace hv
