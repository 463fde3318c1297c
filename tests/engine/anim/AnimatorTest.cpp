// The animator: transitions on bools, triggers and clip ends, state callbacks in order (one of them destroying
// its object), any-state jumps, restarts on enable, and controllers that are refused with file and line.
#include "engine/anim/Animator.h"
#include "engine/Assets.h"
#include "engine/Ui.h"
#include "support/AssetErrors.h"
#include "support/EngineFixture.h"
#include <filesystem>
#include <fstream>

namespace hv {
namespace {

// Shared by the tests in this file, since the component, the event listener and the checks have no
// other common place. It outlives a single test, so SetUp empties it.
std::vector<std::string> gCalls;

/// Stands for a pop-up's handler: records the state callbacks and closes when the closing animation is over.
class Recorder : public Component {
public:
    // The controller texts reach these methods by string, as in "Recorder.Entered", so a renamed
    // method must change both here and there. A name that is not listed is refused when the
    // controller is parsed.
    static void Describe(Class<Recorder>& c) {
        c.Method("Entered", &Recorder::Entered);
        c.Method("Exited", &Recorder::Exited);
        c.Method("PopupTurnedOff", &Recorder::PopupTurnedOff);
    }
    void Entered(const std::string& state) { gCalls.push_back("enter:" + state); }
    void Exited(const std::string& state) { gCalls.push_back("exit:" + state); }
    // Runs second in TurnOff's onExit list, after Exited, which is why "exit:TurnOff" comes before
    // "turned off" in the expected calls. Unlike Entered and Exited it takes no state name.
    void PopupTurnedOff() {
        gCalls.push_back("turned off");
        // Stays the last statement: the component goes with its owner, so nothing after this may
        // touch a member.
        DestroyNow(Owner());
    }
};
HV_COMPONENT(Recorder);

// The main round is Off, TurnOn, On, TurnOff and back to Off, with Hover as a side step from On.
// TurnOn and TurnOff share the clip Show, one of them reversed, so the scale runs 0 to 1 and then
// 1 to 0. The terms of a "when" must all hold, and exit="1" waits for the clip's end. Hover has no
// callbacks of its own, so only the event listener reports entering it.
constexpr const char* kPopup = R"(<AnimatorController entry="Off">
  <Bool name="on"/> <Bool name="instant"/> <Bool name="disabled"/> <Bool name="selected"/>
  <Bool name="PlayForward"/> <Bool name="PlayReverse"/>
  <Trigger name="hover"/> <Trigger name="press"/> <Trigger name="idle"/>
  <Clip name="Hidden" duration="0"><Track property="Scale" from="0" to="0"/></Clip>
  <Clip name="Show" duration="0.5"><Track property="Scale" curve="linear" from="0" to="1"/></Clip>
  <Clip name="Shown" duration="0"><Track property="Scale" from="1" to="1"/></Clip>
  <Clip name="Grow" duration="0.1"><Track property="Scale" curve="linear" from="1" to="1.2"/></Clip>
  <State name="Off" clip="Hidden" onEnter="Recorder.Entered" onExit="Recorder.Exited"/>
  <State name="TurnOn" clip="Show" onEnter="Recorder.Entered" onExit="Recorder.Exited"/>
  <State name="On" clip="Shown" onEnter="Recorder.Entered" onExit="Recorder.Exited"/>
  <State name="TurnOff" clip="Show" reverse="true" onEnter="Recorder.Entered"
         onExit="Recorder.Exited; Recorder.PopupTurnedOff"/>
  <State name="Hover" clip="Grow"/>
  <Transition from="Off" to="TurnOn" when="on !instant"/>
  <Transition from="TurnOn" to="On" exit="1"/>
  <Transition from="On" to="TurnOff" when="!on"/>
  <Transition from="TurnOff" to="Off" exit="1"/>
  <Transition from="On" to="Hover" when="hover"/>
  <Transition from="Hover" to="On" when="idle"/>
  <Transition from="*" to="On" when="on instant"/>
</AnimatorController>)";

// Gives each test a fresh pop-up whose animator rests in Off and has not yet announced that state;
// the first frame does that, unless Play gets there first.
class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gCalls.clear();
        popup = W().Create("Popup");
        popup->Add<Recorder>();
        animator = popup->Add<Animator>();
        animator->SetController(AnimatorController::ParseText(kPopup, "popup.xml"));
        // A second road for the same news: the state's own onEnter is called first and this
        // listener after it, so each entry is recorded as "enter:X" and then "event enter:X".
        animator->onStateEntered.Add(
            Callback<const std::string&>::Function([](const std::string& s) { gCalls.push_back("event enter:" + s); }));
    }
    float Scale() const { return popup->Place().scale.x; }

    // Both handles turn false once what they point to is destroyed; the tests use that to see that
    // the object is gone.
    Ref<Object> popup;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, OpensAndClosesThroughItsStatesAndTheCloseEndsInTheHandler) {
    EXPECT_TRUE(animator->IsInState("Off"));
    EXPECT_EQ(Scale(), 0); // the entry state's clip shows at once
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"enter:Off", "event enter:Off"}));

    // Setting a bool changes no state by itself. The transition is taken in the next frame.
    animator->SetBool("on", true);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("TurnOn"));
    // A frame is 1/60 s, so 15 frames are 0.25 s, half of the 0.5 s clip. The frame that entered
    // TurnOn does not count towards the clip.
    Frames(15);
    EXPECT_NEAR(Scale(), 0.5f, 1e-3f);
    Frames(15); // the clip ends on this frame, and the state moves on in the same frame
    EXPECT_TRUE(animator->IsInState("On"));
    EXPECT_EQ(Scale(), 1);

    // Drops the opening's calls, so that the list below holds the closing alone and can be
    // compared whole.
    gCalls.clear();
    animator->SetBool("on", false);
    Frames(1);
    EXPECT_TRUE(animator->IsInState("TurnOff"));
    Frames(15);
    EXPECT_NEAR(Scale(), 0.5f, 1e-3f); // played backwards
    Frames(15);
    // Leaving the closing state called the handler, which destroyed the pop-up: nothing ran after that.
    EXPECT_EQ(gCalls, (std::vector<std::string>{"exit:On", "enter:TurnOff", "event enter:TurnOff", "exit:TurnOff",
                                                "turned off"}));
    EXPECT_FALSE(popup);
    EXPECT_FALSE(animator);
    // Runs on with the pop-up gone, so that anything still holding on to the animator would show
    // itself here.
    Frames(2);
}

TEST_F(AnimatorTest, InstantJumpsFromAnyStateOnceAndTriggersAreUsedUp) {
    // With "instant" set, the condition "on !instant" fails and TurnOn is passed over. The
    // any-state transition goes from Off to On directly, and its condition holds in all three
    // frames.
    animator->SetBool("instant", true);
    animator->SetBool("on", true);
    Frames(3);
    EXPECT_TRUE(animator->IsInState("On"));
    EXPECT_EQ(std::count(gCalls.begin(), gCalls.end(), "enter:On"), 1); // never re-entered while current
    EXPECT_EQ(Scale(), 1);

    animator->SetBool("instant", false); // else the any-state jump would take it straight back to On
    animator->SetTrigger("hover");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("Hover"));
    // GetBool reads triggers as well. The transition that used "hover" has reset it.
    EXPECT_FALSE(animator->GetBool("hover"));
    // Six frames are 0.1 s, the whole length of Grow, so the scale has reached 1.2.
    Frames(6);
    EXPECT_NEAR(Scale(), 1.2f, 1e-4f);
    animator->SetTrigger("press"); // no transition wants it: it stays set
    animator->SetTrigger("idle");
    Frames(1);
    EXPECT_TRUE(animator->IsInState("On"));
    EXPECT_TRUE(animator->GetBool("press"));
    EXPECT_FALSE(animator->GetBool("idle"));
}

TEST_F(AnimatorTest, EnablingAgainStartsAtEntryWithParametersKept) {
    animator->SetBool("on", true);
    // Opening takes 31 frames, one to leave Off and 30 for the clip, so 40 leave some to spare.
    Frames(40);
    ASSERT_TRUE(animator->IsInState("On"));
    // No transition asks for "press", so only the restart below can clear it.
    animator->SetTrigger("press");
    popup->SetActive(false);
    popup->SetActive(true);
    // The restart happens inside SetActive, with no frame in between: the state is Off and its
    // clip has already put the scale back to 0.
    EXPECT_TRUE(animator->IsInState("Off"));
    EXPECT_EQ(Scale(), 0);
    EXPECT_TRUE(animator->GetBool("on"));
    EXPECT_FALSE(animator->GetBool("press"));
    // "on" outlived the restart, so one frame is enough to begin opening again.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("TurnOn"));
}

TEST_F(AnimatorTest, PlayJumpsAndUnknownNamesAreOnlyWarnings) {
    animator->SetBool("on", true);
    // Play enters the state during the call, callbacks included, without waiting for a frame. As
    // Off had not been announced, its onExit is not called either, and the list below has no
    // "exit:Off".
    EXPECT_TRUE(animator->Play("On"));
    EXPECT_TRUE(animator->IsInState("On"));
    EXPECT_EQ(gCalls, (std::vector<std::string>{"enter:On", "event enter:On"})); // Off was never announced
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(animator->Play("Nowhere"));
    animator->SetBool("nope", true);
    animator->ResetTrigger("on"); // a bool, not a trigger: left alone
    EXPECT_TRUE(animator->GetBool("on"));
    EXPECT_FALSE(animator->HasParameter("nope"));
    // "on" is still true, so the transition to TurnOff does not fire. Had ResetTrigger cleared the
    // bool, this frame would leave On.
    Frames(1);
    EXPECT_TRUE(animator->IsInState("On"));
}

TEST_F(AnimatorTest, ACallbackMayDestroyTheObjectLaterInTheFrame) {
    // Deferred destruction: the animator goes on to the next state in the same frame; the object goes at its end.
    DestroyNow(popup);
    // The fixture's pop-up had to go first: its first frame would add "enter:Off" to the calls
    // compared below.
    auto other = W().Create("Other");
    other->Add<Recorder>();
    auto a = other->Add<Animator>();
    a->SetController(AnimatorController::ParseText(R"(<AnimatorController>
  <Bool name="go"/>
  <State name="A" onExit="Recorder.Exited"/> <State name="B" onEnter="Recorder.Entered"/>
  <Transition from="A" to="B" when="go"/>
</AnimatorController>)",
                                                   "small.xml"));
    // Destroy only marks the object, unlike the DestroyNow in Recorder. The exit listener
    // therefore runs in the middle of the transition and B is still entered.
    a->onStateExited.Add(Callback<const std::string&>::Function([other](const std::string&) { Destroy(other); }));
    a->SetBool("go", true);
    gCalls.clear();
    Frames(1);
    EXPECT_EQ(gCalls, (std::vector<std::string>{"exit:A", "enter:B"}));
    EXPECT_FALSE(other);
}

TEST_F(AnimatorTest, BadControllersNameFileAndLine) {
    struct Case {
        const char* body;
        const char* needle;
    };
    const Case cases[] = {
        {"<State name=\"A\"/>\n<Transition from=\"A\" to=\"B\" when=\"x\"/>", "c.xml:3: no state 'B' to enter"},
        {"<Bool name=\"x\"/><State name=\"A\"/>\n<Transition from=\"A\" to=\"A\" when=\"y\"/>",
         "c.xml:3: no parameter 'y'"},
        {"<Trigger name=\"t\"/><State name=\"A\"/>\n<Transition from=\"*\" to=\"A\" when=\"!t\"/>",
         "cannot be negated"},
        {"<State name=\"A\"/>\n<State name=\"A\"/>", "c.xml:3: state 'A' is declared twice"},
        {"<State name=\"A\"/>\n<Transition from=\"A\" to=\"A\"/>", "c.xml:3: a transition needs a condition"},
        {"\n<State name=\"A\" onEnter=\"Nobody.Call\"/>", "c.xml:3: unknown class 'Nobody'"},
        {"\n<State name=\"A\" onEnter=\"Recorder.Sing\"/>", "c.xml:3: class 'Recorder' has no bindable method 'Sing'"},
        {"\n<State name=\"A\" clip=\"Missing\"/>", "c.xml:3: no clip 'Missing'"},
        {"<State name=\"A\"/>\n<Clip name=\"C\"><Track property=\"Color\" from=\"1\" to=\"0\"/></Clip>",
         "c.xml:3: Color takes a colour"},
        {"<State name=\"A\"/>\n<Blend/>", "c.xml:3: unknown element <Blend>"},
        {"<State name=\"A\" speed=\"0\"/>", "speed must be above 0"},
        {"", "at least one state"},
    };
    for (auto& c : cases) {
        std::string xml = std::string("<AnimatorController>\n") + c.body + "\n</AnimatorController>";
        test::ExpectAssetError([&] { AnimatorController::ParseText(xml, "c.xml"); }, c.needle, c.body);
    }
}

TEST_F(AnimatorTest, ATemplateNamingAMissingControllerFails) {
    const char* xml = "<Object>\n  <Animator controller=\"anim/NoSuch\"/>\n</Object>";
    test::ExpectAssetError([&] { E().GetAssets().Instantiate(*Assets::ParseText(xml, "t.xml")); },
                           "t.xml:2: animator controller 'anim/NoSuch'", xml);
}

TEST(AnimatorAssetTest, TemplatesNameControllerAssetsReadOncePerEngine) {
    namespace fs = std::filesystem;
    // Uses an engine of its own instead of the fixture's, because the controller has to be read
    // from a file: "anim/Blink" stands for config/anim/Blink.xml under this root.
    fs::path root = fs::path(::testing::TempDir()) / "anim-assets";
    fs::create_directories(root / "config" / "anim");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the engine can read it.
    std::ofstream(root / "config" / "anim" / "Blink.xml") << R"(<AnimatorController entry="Dim">
  <Bool name="lit"/>
  <Clip name="Up" duration="0.25"><Track target="Bulb" property="Alpha" curve="linear" from="0.2" to="1"/></Clip>
  <State name="Dim"/> <State name="Lit" clip="Up"/>
  <Transition from="Dim" to="Lit" when="lit"/> <Transition from="Lit" to="Dim" when="!lit"/>
</AnimatorController>)";
    Engine engine(root.string());
    auto node =
        Assets::ParseText(R"(<Object><Animator controller="anim/Blink"/><Object id="Bulb"/></Object>)", "t.xml");
    auto a = engine.GetAssets().Instantiate(*node);
    auto b = engine.GetAssets().Instantiate(*node);
    auto animator = a->Get<Animator>();
    EXPECT_EQ(animator->controller, b->Get<Animator>()->controller); // one shared, unchanging definition
    animator->SetBool("lit", true);
    // One frame to enter Lit and 15 for the 0.25 s clip.
    engine.RunFrames(16);
    EXPECT_TRUE(animator->IsInState("Lit"));
    // The track's target "Bulb" is found from the animator's object by id, so the clip changes a
    // child and not the animator's own object.
    EXPECT_NEAR(a->Find("Bulb")->Get<CanvasGroup>()->alpha, 1, 1e-4f);
    EXPECT_FALSE(b->Get<Animator>()->IsInState("Lit")); // parameters are each animator's own

    // An animator not yet created (its object was never shown) keeps what it is told until it is.
    auto hiddenNode = Assets::ParseText(
        R"(<Object active="false"><Animator controller="anim/Blink"/><Object id="Bulb"/></Object>)", "t.xml");
    auto hidden = engine.GetAssets().Instantiate(*hiddenNode);
    hidden->Get<Animator>()->SetBool("lit", true);
    hidden->SetActive(true);
    // The single frame both starts the animator and takes Dim to Lit, which works only if the bool
    // set while hidden was kept.
    engine.RunFrames(1);
    EXPECT_TRUE(hidden->Get<Animator>()->IsInState("Lit"));
}

} // namespace
} // namespace hv
