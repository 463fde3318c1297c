#include "devtools/drive/Monkey.h"

#include "account/session/AuthService.h"
#include "app/nav/ZENTGameState.h"
#include "app/nav/ZentSceneManager.h"
#include "devtools/drive/ExceptionWatch.h"
#include "devtools/drive/Journey.h"
#include "devtools/drive/SceneDump.h"
#include "devtools/drive/SteadyBridge.h"
#include "devtools/drive/SteadyClock.h"
#include "devtools/drive/SteadyHttp.h"
#include "devtools/drive/SteadySocket.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scenes.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/draw/SpriteStore.h"
#include "engine/platform/Window.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Selectable.h"
#include "media/web/WebViewSurface.h"
#include "messages/MessagesNeighbours.h"
#include <algorithm>
#include <array>
#include <cstdio>
#include <fmt/format.h>
#include <string_view>

namespace hv {

namespace {

constexpr float kDragReach = 500; // pixels, either way
constexpr int kDragMoves = 8;
constexpr size_t kMaxTypedLetters = 12;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789@._ -";
constexpr const char* kValidEmail = "monkey@example.com";
constexpr const char* kValidPassword = "banana42";
// The payment sheet's field and the test card it pays with, so that the monkey's purchases go through too.
constexpr const char* kCardField = "CardField";
constexpr const char* kTestCard = "1111 2222 3333 4444";
constexpr const char* kGuestSignIn = "until view PlayButton\ntap PlayButton\nuntil view GuestButton\ntap GuestButton\n"
                                     "until view CoachMark\ntap SkipButton\n";

/// The frame at which a run that starts signed in takes its first step: well after the sign-in ends.
constexpr uint64_t kSignedInFrame = 900;
constexpr const char* kBusyDialog = "StatusDialog_Default";
constexpr const char* kBusy = "busy";
/// The screens a player plays on, as Place names them.
constexpr std::array<std::string_view, 7> kUsablePlaces{"landing",     "sign-in",     "lobby",   "machine 5x4",
                                                        "machine 3x3", "machine 3x1", "web game"};

/// FNV-1a of a text: the same in every run, unlike std::hash.
uint64_t Hash(std::string_view text) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

/// Something shows on the canvas. A child with no size and nothing in it shows nothing: the spin meter's animator
/// waits on the pop-up canvas of the machines and the web game whenever they are open.
bool HasActiveChild(const Ref<Object>& canvas) {
    if (!canvas || !canvas->ActiveInHierarchy()) return false;
    for (auto& child : canvas->Children()) {
        Vec2 size = child->Size();
        if (child->ActiveSelf() && !child->IsDestroying() && (size.x != 0 || size.y != 0 || !child->Children().empty()))
            return true;
    }
    return false;
}

} // namespace

std::string MonkeyResult::Where() const {
    std::string out = fmt::format("first sign-in at step {}, at most {} steps away", firstSignIn, longestAway);
    for (auto& [place, count] : stepsIn)
        out += fmt::format(", {} {:.1f}%", place, 100.0 * count / std::max(steps, 1));
    return out;
}

std::string Monkey::Place() {
    World& world = Engine::Get().GetWorld();
    if (auto busy = world.FindAnywhere(kBusyDialog); busy && busy->ActiveInHierarchy()) return kBusy;
    auto manager = ZentSceneManager::LocalInstance();
    if (manager &&
        (manager->IsPopupActive() || HasActiveChild(manager->PopupCanvas()) || HasActiveChild(manager->AlertCanvas())))
        return "pop-up";
    const std::string& scene = Engine::Get().GetScenes().Current();
    struct Named {
        const SceneID& scene;
        const char* place;
    };
    const Named places[] = {
        {ZENTGameState::HVWebScreen(), "landing"},
        {ZENTGameState::LoginPortrait(), "sign-in"},
        {ZENTGameState::Login(), "sign-in"},
        {ZENTGameState::SlotLobby(), "lobby"},
        {ZENTGameState::SlotLobbyVip(), "lobby"},
        {ZENTGameState::SlotMachine(), "machine 5x4"},
        {ZENTGameState::SlotMachine3x3(), "machine 3x3"},
        {ZENTGameState::SlotMachine3x1(), "machine 3x1"},
        {ZENTGameState::WebCasino(), "web game"},
    };
    for (auto& named : places)
        if (named.scene.SceneName == scene) return named.place;
    return "other";
}

Monkey::Monkey(Driver& driver, uint32_t seed, std::shared_ptr<int> pageSpins)
    : mDriver(driver), mSeed(seed), mRandom(seed), mPageSpins(std::move(pageSpins)) {}

void Monkey::Steady(ClientSetup& setup, uint32_t seed, const std::shared_ptr<int>& pageSpins) {
    // The setup is copied at each start: the count of starts and the back end's clock are shared by the copies.
    setup.wrapHttp = [seed, opened = std::make_shared<uint32_t>(0),
                      clock = std::make_shared<SteadyClock>(setup.server)](IHttp& real) -> std::shared_ptr<IHttp> {
        clock->Started();
        return std::make_shared<SteadyHttp>(real, seed + (*opened)++, clock);
    };
    setup.wrapBridge = [seed, pageSpins, opened = std::make_shared<uint32_t>(0)](IPluginBridge& real) {
        return std::unique_ptr<IPluginBridge>(
            std::make_unique<SteadyBridge>(real, seed ^ (0xb0000u + (*opened)++), pageSpins));
    };
    // Each connection draws from a seed of its own, the same on every run: the n-th connection of the run.
    setup.wrapSocket = [seed, made = std::make_shared<uint32_t>(0)](std::unique_ptr<ISocket> real) {
        return std::unique_ptr<ISocket>(
            std::make_unique<SteadySocket>(std::move(real), seed ^ (0x5eed0000u + (*made)++)));
    };
}

void Monkey::AfterStart() {
    if (auto* draw = DrawServices::Current()) draw->Sprites().RasteriseInBackground(false);
    mDriver.GetClient().GetEngine().GetUi().SetDrawing(false);
    MessagesNeighbours::Get().openUrl = [this](const std::string& url) { mOpened.push_back(url); };
    mOpened.clear();
    mBrowsing = 0;
}

void Monkey::Look() {
    // Every frame of a step runs its input, logic, layout and tasks, but the draw list is built once, of the screen
    // the step's last frame left: what the player sees as they choose what to do next. Building it on the frames
    // in between, which nobody looks at, cost the run most of its time.
    Ui& ui = mDriver.GetClient().GetEngine().GetUi();
    ui.SetDrawing(true);
    ui.Draw();
    ui.SetDrawing(false);
}

void Monkey::Mix(uint64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8)
        mFingerprint = (mFingerprint ^ (value & 0xff)) * 1099511628211ull;
}

Monkey::Action Monkey::Pick(bool playingPage) {
    // Mostly what a player does: tap what can be tapped; now and then anything else, and seldom the back key,
    // which on most screens asks whether to quit the game. A player playing the web game's page mostly presses
    // its keys instead.
    std::discrete_distribution<int> pick = playingPage ? std::discrete_distribution<int>({30, 10, 7, 50, 3})
                                                       : std::discrete_distribution<int>({60, 15, 12, 10, 3});
    return static_cast<Action>(pick(mRandom));
}

std::vector<Monkey::Control> Monkey::Reachable() const {
    Engine& engine = Engine::Get();
    Ui& ui = engine.GetUi();
    ui.Layout();
    std::vector<Control> reachable;
    for (auto& root : engine.GetWorld().Roots()) {
        std::vector<Ref<Selectable>> controls;
        root->GetAllInChildren<Selectable>(controls);
        for (auto& control : controls) {
            // A control whose middle lies outside the window (a closed drawer's) is out of a player's reach, even
            // where nothing covers it.
            Vec2 pixel;
            if (control->IsInteractable() && ui.IsReachable(control->Owner(), &pixel) && Within(pixel))
                reachable.push_back({pixel, Hash(control->Owner()->Name())});
        }
    }
    return reachable;
}

WebViewSurface* Monkey::Page(Vec2& middle) const {
    if (Engine::Get().GetScenes().Current() != ZENTGameState::WebCasino().SceneName) return nullptr;
    Ui& ui = mDriver.GetClient().GetEngine().GetUi();
    for (auto& root : Engine::Get().GetWorld().Roots()) {
        std::vector<Ref<WebViewSurface>> pages;
        root->GetAllInChildren<WebViewSurface>(pages);
        for (auto& page : pages)
            if (ui.IsReachable(page->Owner(), &middle) && Within(middle)) return page.Get();
    }
    return nullptr;
}

bool Monkey::PlayingPage() const {
    Vec2 middle;
    WebViewSurface* page = Page(middle);
    return page && mDriver.GetClient().GetEngine().GetUi().Focus().Get() == page;
}

bool Monkey::Usable(const std::string& place, const std::vector<Control>& controls) {
    return !controls.empty() && std::ranges::find(kUsablePlaces, place) != kUsablePlaces.end();
}

Vec2i Monkey::Window() const { return mDriver.GetClient().GetEngine().GetUi().ScreenPixels(); }

bool Monkey::Within(Vec2 at) const {
    auto size = Window();
    return at.x >= 0 && at.y >= 0 && at.x < static_cast<float>(size.x) && at.y < static_cast<float>(size.y);
}

void Monkey::Send(int type, Vec2 at) {
    InputEvent e;
    e.type = static_cast<InputEvent::Type>(type);
    e.pos = at;
    mDriver.GetClient().GetEngine().GetUi().HandleEvent(e);
}

void Monkey::Frames(int n) {
    for (int i = 0; i < n && mDriver.GetClient().IsOpen(); ++i)
        mDriver.GetClient().Frame();
}

std::string Monkey::Typing(bool& spinKey) {
    Ui& ui = mDriver.GetClient().GetEngine().GetUi();
    auto field = Ref<InputField>(dynamic_cast<InputField*>(ui.Focus().Get()));
    bool valid = std::bernoulli_distribution(kValidTyping)(mRandom);
    spinKey = valid && dynamic_cast<WebViewSurface*>(ui.Focus().Get());
    if (spinKey) return {}; // a page's game spins on its key, as a player who knows it presses it
    const bool card = field && field->Owner()->Name() == kCardField;
    if (field && valid && (card || field->contentType != ContentType::Standard)) {
        // A player who knows the answer types it over what the field holds.
        InputEvent all;
        all.type = InputEvent::Type::KeyDown;
        all.key = "A";
        all.ctrl = true;
        ui.HandleEvent(all);
        if (card) return kTestCard;
        return field->contentType == ContentType::Email ? kValidEmail : kValidPassword;
    }
    std::string text;
    size_t letters = std::uniform_int_distribution<size_t>(1, kMaxTypedLetters)(mRandom);
    for (size_t i = 0; i < letters; ++i)
        text += kLetters[std::uniform_int_distribution<size_t>(0, kLetters.size() - 1)(mRandom)];
    return text;
}

void Monkey::Browse() {
    Ui& ui = mDriver.GetClient().GetEngine().GetUi();
    InputEvent e;
    if (mBrowsing > 0) {
        --mBrowsing;
        if (mBrowsing == 0) {
            e.type = InputEvent::Type::FocusGained;
            ui.HandleEvent(e);
        }
    }
    if (mBrowsing == 0 && !mOpened.empty()) {
        // The back end listens on another port in every run: the link counts without its address.
        std::string link = mOpened.back();
        const std::string& server = mDriver.GetClient().Setup().server;
        for (size_t at; !server.empty() && (at = link.find(server)) != std::string::npos;)
            link.replace(at, server.size(), "server");
        Mix(Hash(link));
        mOpened.clear();
        e.type = InputEvent::Type::FocusLost;
        ui.HandleEvent(e);
        mBrowsing = kBrowserSteps;
    }
}

void Monkey::Step(Action action, const std::vector<Control>& controls) {
    using T = InputEvent::Type;
    auto size = Window();
    std::uniform_real_distribution<float> x(0, static_cast<float>(size.x)), y(0, static_cast<float>(size.y));
    // With nothing to tap (a clip, a loading screen), a player waits rather than reaching for another key; a stray
    // tap, drag, typing or back key there is still tried, and the step then waits as the player would.
    if (controls.empty() && action == Action::TapControl) action = Action::Wait;
    Mix(static_cast<uint64_t>(action));
    auto pickControl = [&]() -> const Control& {
        const Control& control = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(mRandom)];
        Mix(control.name);
        return control;
    };
    switch (action) {
    case Action::TapControl:
    case Action::TapAnywhere: {
        Vec2 at = action == Action::TapAnywhere ? Vec2{x(mRandom), y(mRandom)} : pickControl().at;
        Send(static_cast<int>(T::PointerMove), at);
        Send(static_cast<int>(T::PointerDown), at);
        Send(static_cast<int>(T::PointerUp), at);
        break;
    }
    case Action::Drag: {
        Vec2 from = controls.empty() ? Vec2{x(mRandom), y(mRandom)} : pickControl().at;
        std::uniform_real_distribution<float> reach(-kDragReach, kDragReach);
        Vec2 by{reach(mRandom), reach(mRandom)};
        Send(static_cast<int>(T::PointerMove), from);
        Send(static_cast<int>(T::PointerDown), from);
        for (int i = 1; i <= kDragMoves; ++i) {
            Vec2 at = from + by * (static_cast<float>(i) / kDragMoves);
            if (!Within(at)) break;
            Send(static_cast<int>(T::PointerMove), at);
            Frames(1);
        }
        Send(static_cast<int>(T::PointerUp), from + by);
        break;
    }
    case Action::Type: {
        // A player types into the web game's page once it has the keys: a tap on it gives them.
        Vec2 middle;
        if (WebViewSurface* page = Page(middle);
            page && mDriver.GetClient().GetEngine().GetUi().Focus().Get() != page) {
            Mix(Hash("page"));
            Send(static_cast<int>(T::PointerMove), middle);
            Send(static_cast<int>(T::PointerDown), middle);
            Send(static_cast<int>(T::PointerUp), middle);
        }
        bool spinKey = false;
        InputEvent e;
        e.type = T::Text;
        e.text = Typing(spinKey);
        if (spinKey) {
            e.type = T::KeyDown;
            e.key = "Return";
            mDriver.GetClient().GetEngine().GetUi().HandleEvent(e);
            e.type = T::KeyUp;
        }
        mDriver.GetClient().GetEngine().GetUi().HandleEvent(e);
        // The reels turn: the player watches them rather than reaching for the next thing at once.
        if (spinKey) Frames(std::uniform_int_distribution<int>(1, kMaxWatchFrames)(mRandom));
        break;
    }
    case Action::Wait:
        break;
    case Action::Back: {
        InputEvent e;
        e.type = T::KeyDown;
        e.key = "Escape";
        mDriver.GetClient().GetEngine().GetUi().HandleEvent(e);
        e.type = T::KeyUp;
        mDriver.GetClient().GetEngine().GetUi().HandleEvent(e);
        break;
    }
    }
    Frames(std::uniform_int_distribution<int>(1, kMaxFramesAfterStep)(mRandom));
    // Waiting is one step however long it takes, up to a second: steps go to what the player does.
    if (controls.empty())
        for (int i = 0; i < kMaxWaitFrames && Reachable().empty() && mDriver.GetClient().IsOpen(); ++i)
            Frames(1);
}

bool Monkey::SignIn(std::string& why) {
    const Journey journey = Journey::Parse(kGuestSignIn, "monkey");
    for (const auto& step : journey.Steps())
        if (!mDriver.RunStep(step, why)) return false;
    // The sign-in's socket answers come in their own time: the first step waits for a frame fixed in advance, so
    // that every run of the seed starts its steps at the same frame.
    while (Engine::Get().GetClock().Frame() < kSignedInFrame && mDriver.GetClient().IsOpen())
        mDriver.GetClient().Frame();
    if (Engine::Get().GetClock().Frame() == kSignedInFrame) return true;
    why = "the sign-in took past frame " + std::to_string(kSignedInFrame);
    return false;
}

void Monkey::Trace(int step, const MonkeyResult& result, const std::vector<Control>& controls) const {
    if (!trace) return;
    std::string names;
    for (auto& control : controls)
        names += fmt::format(" {:x}", control.name & 0xffff);
    trace(fmt::format("{} {} {} {} {} {} {:016x}{}", step, Engine::Get().GetClock().Frame(), result.restarts,
                      mPageSpins ? *mPageSpins : 0, Place(), Engine::Get().GetScenes().Current(), mFingerprint, names));
}

std::string Monkey::Watch(double seconds, MonkeyResult& result, const std::vector<Control>& controls) {
    std::string place = Place();
    bool usable = Usable(place, controls);
    mAwaySteps = usable ? 0 : mAwaySteps + 1;
    mAwaySeconds = usable ? 0 : mAwaySeconds + seconds;
    mBusySeconds = place == kBusy ? mBusySeconds + seconds : 0;
    result.longestAway = std::max(result.longestAway, mAwaySteps);
    if (mBusySeconds > kBusySeconds)
        return fmt::format("the busy dialog has been up for {:.0f} s of game time\n{}", mBusySeconds,
                           SceneDump::Describe());
    if (mAwaySteps > kDeadEndSteps || mAwaySeconds > kDeadEndSeconds)
        return fmt::format("a dead end: no way back to a usable screen in {} steps ({:.0f} s), now on {} ({})\n{}",
                           mAwaySteps, mAwaySeconds, place, Engine::Get().GetScenes().Current(), SceneDump::Describe());
    return {};
}

MonkeyResult Monkey::Run(int steps, bool signedIn) {
    MonkeyResult result;
    ExceptionWatch watch;
    auto fail = [&](int step, const std::string& why) {
        result.passed = false;
        result.report = "seed " + std::to_string(mSeed) + ", step " + std::to_string(step) + ": " + why;
        // The screen the player was left with, beside the report.
        std::string shot = "monkey-" + std::to_string(mSeed) + ".failed.png", ignored;
        if (mDriver.GetClient().IsOpen() &&
            mDriver.RunStep(Journey::Parse("shot " + shot + "\n", "monkey").Steps().front(), ignored))
            result.report += "\nits screen: " + shot;
    };
    const Journey restart = Journey::Parse("restart\n", "monkey");
    AfterStart();
    if (std::string why; signedIn && !SignIn(why)) {
        fail(0, "the guest sign-in before the first step failed: " + why);
        return result;
    }
    std::vector<Control> controls;
    bool looked = false; // the screen the last step left is built and its controls found
    for (int i = 0; i < steps && result.passed; ++i) {
        result.steps = i + 1;
        uint64_t framesBefore = Engine::Get().GetClock().Frame();
        if (!looked) {
            Look();
            controls = Reachable();
        }
        looked = false;
        std::string place = Place();
        ++result.stepsIn[place];
        Mix(Hash(place + Engine::Get().GetScenes().Current()));
        if (result.firstSignIn < 0 && AuthService::IsSessionActive()) result.firstSignIn = i;
        try {
            if (mBrowsing > 0)
                Frames(std::uniform_int_distribution<int>(1, kMaxFramesAfterStep)(mRandom));
            else
                Step(Pick(PlayingPage()), controls);
            Browse();
        } catch (const std::exception& e) {
            fail(i, std::string("the game threw: ") + e.what());
            break;
        }
        if (!watch.Exception().empty()) {
            fail(i, "an exception escaped: " + watch.Exception());
            break;
        }
        if (mDriver.GetClient().GetEngine().QuitRequested()) {
            // The player confirmed quitting: start again, as they would.
            std::string why;
            if (!mDriver.RunStep(restart.Steps().front(), why)) {
                fail(i, "the client did not start again: " + why);
                break;
            }
            if (result.restarts++ == 0) result.firstStart = mFingerprint;
            // Starting again is no way back by itself: the steps away go on counting until a usable screen.
            AfterStart();
            mBusySeconds = 0;
            Trace(i, result, Reachable());
            continue;
        }
        double seconds = static_cast<double>(Engine::Get().GetClock().Frame() - framesBefore) * Clock::kFrameSeconds;
        // The screen the step left, as the player sees it: built once, and its controls found once for the watch,
        // the trace and the next step's choice.
        Look();
        controls = Reachable();
        looked = true;
        if (auto why = Watch(seconds, result, controls); !why.empty()) fail(i, why);
        Trace(i, result, controls);
    }
    // Whatever the run did, every balance the back end keeps must still be the sum of its ledger rows.
    if (std::string unbalanced = mDriver.LedgerUnbalanced(); result.passed && !unbalanced.empty())
        fail(result.steps, unbalanced);
    result.loggedErrors = watch.Errors();
    result.pageSpins = mPageSpins ? *mPageSpins : 0;
    result.fingerprint = mFingerprint;
    if (result.restarts == 0) result.firstStart = mFingerprint;
    return result;
}

} // namespace hv
