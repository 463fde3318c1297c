// The scene-manager base and its pop-up stack: the back key with and without pop-ups and keyboard, pause and
// resume, and how pop-ups join, leave, show and hide on the stack.
#include "NavFixture.h"
#include "app/core/AppNeighbours.h"
#include "engine/Ui.h"

namespace hv::test {
namespace {

// Writes "<object name> <event>" into a log the fixture shares between all its pop-ups, so a test
// can check the order of showing, hiding and back presses across several of them. With no log set
// it stays silent.
class TestPopup final : public ZentSceneManager::PopupManager {
public:
    std::vector<std::string>* log = nullptr;
    // Starts true, so a false afterwards proves that the back handler ran and found this pop-up
    // gone from the stack or no longer on top.
    bool onStackWhenBack = true;
    void Note(const std::string& what) {
        if (log) log->push_back(Name() + " " + what);
    }
    void OnClickBackListener() override {
        auto local = ZentSceneManager::LocalInstance();
        // Entries are keyed by the object's instance id. Contains is asked first, so Peek runs
        // only for a pop-up that is still listed.
        onStackWhenBack = local->ActivePopups->Contains(static_cast<int64_t>(Obj().InstanceId())) &&
                          local->ActivePopups->Peek() == Ref<PopupManager>(this);
        Note("back");
    }

protected:
    void Enable() override { Note("shown"); }
    void Disable() override { Note("hidden"); }
};

// Stands in for a scene that can refuse pop-ups. It counts how often the stack reports a pop-up
// opening and how often it reports the last active one closing.
class Gatekeeper final : public RecordingSceneManager {
public:
    bool allow = true;
    int allClosed = 0;
    int opened = 0;

protected:
    bool AllowPopupInit() override { return allow; }
    void OnPopupInit() override { ++opened; }
    void OnAllPopupClosed() override { ++allClosed; }
};

/// Declares its own start step, so it gets no stack and pop-ups do not register with it.
class OwnStart final : public RecordingSceneManager {
public:
    void OnFirstFrame() override {}
};

// Gives each test one scene manager that has already run its start step, and therefore owns a
// stack before the first pop-up opens.
class SceneManagerTest : public AppTest {
protected:
    Ref<Gatekeeper> manager;
    std::vector<std::string> log;
    void SetUp() override {
        AppTest::SetUp();
        // The event list is static and outlives a test, so it is emptied before this test's
        // manager can record anything.
        RecordingSceneManager::events.clear();
        manager = W().Create("Scene")->Add<Gatekeeper>();
        Frames(1); // the start step
    }
    // Builds the pop-up on an inactive object, so that its log and canvas are in place before
    // activation triggers registration and the first Enable. A negative layer means no canvas of
    // its own.
    Ref<TestPopup> Popup(const char* name, int layer = -1, Ref<Object> parent = nullptr) {
        auto object = W().Create(name, parent);
        object->SetActive(false);
        auto popup = object->Add<TestPopup>();
        popup->log = &log;
        if (layer >= 0) {
            popup->_Canvas = object->Add<Canvas>();
            popup->_Canvas->sortingOrder = layer;
        }
        object->SetActive(true);
        return popup;
    }
    // Raises the engine's back event and runs one frame, so the checks that follow see the state
    // after that frame. The keyboard test counts this frame too.
    void Back() {
        E().GetUi().onBack.Invoke();
        Frames(1);
    }
    int64_t Key(const Ref<TestPopup>& p) { return static_cast<int64_t>(p->Obj().InstanceId()); }
};

// The press is recorded as a scene event, and the callback is handed the object that owns the
// manager.
TEST_F(SceneManagerTest, BackWithoutPopupsRunsTheScenesOwnAction) {
    Ref<Object> received;
    manager->BackActionReciverCB = Callback<Ref<Object>>::Function([&](Ref<Object> o) { received = o; }, &received);
    Back();
    EXPECT_EQ(RecordingSceneManager::events, (std::vector<std::string>{"code Back"}));
    EXPECT_EQ(received, manager->Owner());
}

TEST_F(SceneManagerTest, BackGoesToTheTopPopupThatTakesItAfterItLeavesTheStack) {
    auto below = Popup("below");
    auto top = Popup("top");
    Back();
    EXPECT_EQ(log.back(), "top back");
    EXPECT_FALSE(top->onStackWhenBack);
    EXPECT_EQ(manager->ActivePopups->Peek(), Ref<ZentSceneManager::PopupManager>(below.Get()));
    EXPECT_TRUE(RecordingSceneManager::events.empty());

    // A pop-up that ignores the back action is passed over, so the press falls through to the
    // scene although the pop-up is still open.
    below->_IgnoreBackAction = true;
    Back();
    EXPECT_EQ(RecordingSceneManager::events, (std::vector<std::string>{"code Back"}));

    // Not handling the device key is different from ignoring it: the press is swallowed. The
    // pop-up logs nothing, and the one scene event is still that of the press before.
    below->_IgnoreBackAction = false;
    below->_HandleDeviceBack = false;
    log.clear();
    Back();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(RecordingSceneManager::events.size(), 1u);
}

// The second press and the six frames make seven frames, about 0.12 s. The last press comes eleven
// frames later, roughly 0.3 s after closing. Had the refused third press restarted the wait, only
// about 0.18 s would have passed and this one would be refused too.
TEST_F(SceneManagerTest, TheBackKeyWaitsForTheKeyboardToBeClosedAFifthOfASecond) {
    bool keyboard = true;
    AppNeighbours::Get().softKeyboardVisible = [&] { return keyboard; };
    Back();
    keyboard = false;
    Back();
    Frames(6);
    Back(); // about 0.12 s after it closed
    EXPECT_TRUE(RecordingSceneManager::events.empty());
    Frames(10);
    Back();
    EXPECT_EQ(RecordingSceneManager::events, (std::vector<std::string>{"code Back"}));
}

// The exact list also shows that creating the manager and running its first frame record neither a
// pause nor a resume.
TEST_F(SceneManagerTest, DisablingPausesAndEnablingAgainResumes) {
    manager->SetEnabled(false);
    manager->SetEnabled(true);
    EXPECT_EQ(RecordingSceneManager::events, (std::vector<std::string>{"code PauseState", "code ResumeState"}));
}

TEST_F(SceneManagerTest, OnlyTheTopPopupIsVisible) {
    auto a = Popup("a");
    auto b = Popup("b", 70);
    // The old top is hidden before the new one is shown. "a" was shown first because it was alone
    // when it opened.
    EXPECT_EQ(log, (std::vector<std::string>{"a shown", "a hidden", "b shown"}));
    EXPECT_EQ(manager->ActivePopups->Count(), 2);
    log.clear();

    b->Obj().SetActive(false); // merely hidden: no pass, the previous entry is the top
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(manager->ActivePopups->Peek(), Ref<ZentSceneManager::PopupManager>(a.Get()));
    b->Obj().SetActive(true); // back in its old place, and a pass
    EXPECT_EQ(log, (std::vector<std::string>{"a hidden", "b shown"}));
    EXPECT_EQ(manager->ActivePopups->Peek(), Ref<ZentSceneManager::PopupManager>(b.Get()));

    log.clear();
    // Destroying the top does run a pass, unlike deactivating it above, so "a" is shown again.
    DestroyNow(b->Owner());
    EXPECT_EQ(log, (std::vector<std::string>{"a shown"}));
}

// Count, Peek, Pop and IsPopupActive look at active entries only. The deactivated pop-up still
// exists, but it neither delays the all-closed call nor turns up as the new top.
TEST_F(SceneManagerTest, TheLastActivePopupClosingIsHeardEvenWithHiddenOnesLeft) {
    auto hidden = Popup("hidden");
    auto shown = Popup("shown");
    hidden->Obj().SetActive(false);
    EXPECT_EQ(manager->ActivePopups->Count(), 1);
    DestroyNow(shown->Owner());
    EXPECT_EQ(manager->allClosed, 1);
    EXPECT_FALSE(manager->ActivePopups->Peek());
    EXPECT_FALSE(manager->ActivePopups->Pop());
    EXPECT_FALSE(manager->IsPopupActive());
}

// The reference itself tests false after the frame, because the refused pop-up's object has been
// destroyed and not just hidden.
TEST_F(SceneManagerTest, AStackThatAllowsNoPopupsClosesEachAsItOpens) {
    manager->allow = false;
    auto popup = Popup("refused");
    Frames(1);
    EXPECT_FALSE(popup);
    EXPECT_EQ(manager->ActivePopups->Count(), 0);
}

TEST_F(SceneManagerTest, AManagerWithItsOwnStartStepHasNoStack) {
    auto own = W().Create("Other")->Add<OwnStart>();
    Frames(1);
    EXPECT_FALSE(own->ActivePopups);
    EXPECT_FALSE(own->IsPopupActive());
    Popup("elsewhere");
    EXPECT_EQ(manager->ActivePopups->Count(), 1); // pop-ups still join the last manager that ran the base step
    // "elsewhere" sits on the other manager's stack and takes the press there. The single scene
    // event therefore belongs to the manager without a stack, which runs its own action even with
    // an empty callback.
    own->BackActionReciverCB = {};
    E().GetUi().onBack.Invoke();
    Frames(1);
    EXPECT_EQ(std::count(RecordingSceneManager::events.begin(), RecordingSceneManager::events.end(), "code Back"), 1);
}

TEST_F(SceneManagerTest, APopupThatOpensBeforeItsScenesFirstFrameJoinsThatScenesStack) {
    // The scene being left has gone, and the new scene's pop-up opens in the frame it comes up (as a notification
    // does when the switch to it ends), before its manager's first frame.
    DestroyNow(manager->Owner());
    // No frame may run between here and the opening of "early": the pop-up has to activate while
    // its manager has no stack yet. The canvas under the manager's object is what places it in
    // this scene.
    auto next = W().Create("Next")->Add<Gatekeeper>();
    auto canvas = W().Create("PopupCanvas", next->Owner());
    auto early = Popup("early", -1, canvas);
    Frames(1);
    ASSERT_TRUE(next->ActivePopups);
    EXPECT_TRUE(next->IsPopupActive());
    EXPECT_EQ(next->opened, 1) << "the scene hears of it, and hides what would cover it";
    RecordingSceneManager::events.clear();
    Back();
    EXPECT_EQ(log.back(), "early back");
    EXPECT_TRUE(RecordingSceneManager::events.empty()) << "the back key is the pop-up's, not the scene's";
    DestroyNow(early->Owner());
    EXPECT_EQ(next->allClosed, 1);
}

TEST(CustomStackTest, LayersAndKeysOfTheStack) {
    CustomStack<ZentSceneManager::PopupManager> stack;
    std::vector<std::pair<int64_t, bool>> seen;
    // Builds a visibility callback for each key. The key is captured by value because it is gone
    // once the factory returns, while the list is shared by reference.
    auto watch = [&](int64_t key) { return [&seen, key](bool visible, bool) { seen.push_back({key, visible}); }; };
    stack.EnableHandler(1, {}, 59, watch(1));
    stack.EnableHandler(2, {}, 10, watch(2));
    EXPECT_EQ(stack.Count(), 2);
    // Disabling takes an entry out of Count and Pop but keeps its key and place, which is why key
    // 2 can still be removed further down.
    stack.DisableHandler(2);
    stack.DisableHandler(1);
    EXPECT_EQ(stack.Count(), 0);
    EXPECT_FALSE(stack.Pop());
    seen.clear();
    stack.EnableHandler(1, {}, 59, watch(1)); // an existing key: re-activated in place
    // The pass reaches every entry, disabled ones included: key 2 is told it is hidden although it
    // is not active.
    EXPECT_EQ(seen, (std::vector<std::pair<int64_t, bool>>{{1, true}, {2, false}}));
    EXPECT_TRUE(stack.RemoveHandler(2));
    EXPECT_FALSE(stack.RemoveHandler(2));
}

TEST_F(SceneManagerTest, AnOpeningPopupHasItsClicksTaggedWithItsIdAndVariant) {
    std::vector<std::string> tagged;
    AppNeighbours::Get().tagPopupClicks = [&](Object& popup, const std::string& id, const std::string& variant) {
        tagged.push_back(popup.Name() + " " + id + " " + variant);
    };
    auto object = W().Create("Offer");
    object->SetActive(false);
    // Added by hand because Popup() activates the object at once, and the id and variant must be
    // set before opening, when the tagging happens. The numeric id arrives as text, 42 as "42".
    auto popup = object->Add<TestPopup>();
    popup->_PopUpId = 42;
    popup->_VariantId = "B";
    object->SetActive(true);
    EXPECT_EQ(tagged, std::vector<std::string>{"Offer 42 B"});
}

} // namespace
} // namespace hv::test
