#include "devtools/drive/Monkey.h"

#include "devtools/drive/ExceptionWatch.h"
#include "devtools/drive/Journey.h"
#include "devtools/drive/SceneDump.h"
#include "devtools/drive/SteadyHttp.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/draw/SpriteStore.h"
#include "engine/platform/Window.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Selectable.h"
#include <cstdio>
#include <string_view>

namespace hv {

namespace {

constexpr float kDragReach = 500; // pixels, either way
constexpr int kDragMoves = 8;
constexpr size_t kMaxTypedLetters = 12;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789@._ -";

} // namespace

Monkey::Monkey(Driver& driver, uint32_t seed) : mDriver(driver), mSeed(seed), mRandom(seed) {}

void Monkey::Steady(ClientSetup& setup, uint32_t seed) {
    // The setup is copied at each start: the count of starts is shared by the copies.
    setup.wrapHttp = [seed, opened = std::make_shared<uint32_t>(0)](IHttp& real) -> std::shared_ptr<IHttp> {
        return std::make_shared<SteadyHttp>(real, seed + (*opened)++);
    };
}

void Monkey::PicturesInStep() {
    if (auto* draw = DrawServices::Current()) draw->Sprites().RasteriseInBackground(false);
}

void Monkey::Mix(uint64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8)
        mFingerprint = (mFingerprint ^ (value & 0xff)) * 1099511628211ull;
}

Monkey::Action Monkey::Pick() {
    // Mostly what a player does: tap what can be tapped; now and then anything else.
    std::discrete_distribution<int> pick({55, 15, 12, 10, 8});
    return static_cast<Action>(pick(mRandom));
}

std::vector<Vec2> Monkey::Reachable() const {
    Engine& engine = Engine::Get();
    Ui& ui = engine.GetUi();
    ui.Layout();
    std::vector<Vec2> centres;
    for (auto& root : engine.GetWorld().Roots()) {
        std::vector<Ref<Selectable>> controls;
        root->GetAllInChildren<Selectable>(controls);
        for (auto& control : controls) {
            Vec2 pixel;
            if (control->IsInteractable() && ui.IsReachable(control->Owner(), &pixel)) centres.push_back(pixel);
        }
    }
    return centres;
}

bool Monkey::Within(Vec2 at) const {
    auto size = mDriver.GetClient().Setup().size;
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

void Monkey::Step(Action action) {
    using T = InputEvent::Type;
    auto size = mDriver.GetClient().Setup().size;
    std::uniform_real_distribution<float> x(0, static_cast<float>(size.x)), y(0, static_cast<float>(size.y));
    auto controls = Reachable();
    if (controls.empty() && action == Action::TapControl) action = Action::Back;
    Mix(static_cast<uint64_t>(action));
    Mix(controls.size());
    switch (action) {
    case Action::TapControl:
    case Action::TapAnywhere: {
        Vec2 at = action == Action::TapAnywhere
                      ? Vec2{x(mRandom), y(mRandom)}
                      : controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(mRandom)];
        Send(static_cast<int>(T::PointerMove), at);
        Send(static_cast<int>(T::PointerDown), at);
        Send(static_cast<int>(T::PointerUp), at);
        break;
    }
    case Action::Drag: {
        Vec2 from = controls.empty() ? Vec2{x(mRandom), y(mRandom)}
                                     : controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(mRandom)];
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
        InputEvent e;
        e.type = T::Text;
        size_t letters = std::uniform_int_distribution<size_t>(1, kMaxTypedLetters)(mRandom);
        for (size_t i = 0; i < letters; ++i)
            e.text += kLetters[std::uniform_int_distribution<size_t>(0, kLetters.size() - 1)(mRandom)];
        mDriver.GetClient().GetEngine().GetUi().HandleEvent(e);
        break;
    }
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
}

MonkeyResult Monkey::Run(int steps) {
    MonkeyResult result;
    ExceptionWatch watch;
    auto fail = [&](int step, const std::string& why) {
        result.passed = false;
        result.report = "seed " + std::to_string(mSeed) + ", step " + std::to_string(step) + ": " + why;
    };
    const Journey restart = Journey::Parse("restart\n", "monkey");
    PicturesInStep();
    for (int i = 0; i < steps && result.passed; ++i) {
        result.steps = i + 1;
        uint64_t framesBefore = Engine::Get().GetClock().Frame();
        try {
            Step(Pick());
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
            ++result.restarts;
            PicturesInStep();
            mStuckSeconds = 0;
            continue;
        }
        double seconds = static_cast<double>(Engine::Get().GetClock().Frame() - framesBefore) * Clock::kFrameSeconds;
        mStuckSeconds = Reachable().empty() ? mStuckSeconds + seconds : 0;
        if (mStuckSeconds > kDeadEndSeconds)
            fail(i, "a dead end: nothing could be tapped for a minute\n" + SceneDump::Describe());
    }
    result.loggedErrors = watch.Errors();
    result.fingerprint = mFingerprint;
    return result;
}

} // namespace hv
