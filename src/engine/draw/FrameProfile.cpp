/*
 * Open scopes form a stack linked through gInnermost: a closing scope books its own time to a
 * phase or step and reports its full span to the scope around it. Scopes must therefore close in
 * reverse order of opening. Totals, steps and the stack have no lock, so one thread counts and
 * others call IgnoreThisThread before opening scopes.
 */
#include "engine/draw/FrameProfile.h"
#include <atomic>
#include <chrono>
#include <ctime>

namespace hv::profile {

namespace {
std::atomic<bool> gEnabled = false;
bool gThreadClock = false;
thread_local bool tIgnored = false;
std::array<double, kPhases> gTotals{};
std::vector<StepCost> gSteps;
uint64_t gResets = 0; // a step opened before the last Reset counts nothing
Scope* gInnermost = nullptr;
int gOpenPhases = 0; // a step inside a phase is that phase's time

int StepIndex(const std::type_info* type, const char* step, std::string_view task) {
    for (size_t i = 0; i < gSteps.size(); ++i) {
        const StepCost& s = gSteps[i];
        if (s.type == type && s.step == step && s.task == task) return static_cast<int>(i);
    }
    gSteps.push_back({type, step, std::string(task), 0});
    return static_cast<int>(gSteps.size() - 1);
}

int64_t Now() {
    if (gThreadClock) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<int64_t>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

const char* Name(Phase p) {
    switch (p) {
    case Phase::Instantiate:
        return "instantiate";
    case Phase::Decode:
        return "decode";
    case Phase::Vector:
        return "vector";
    case Phase::Upload:
        return "upload";
    case Phase::Layout:
        return "layout";
    case Phase::Glyphs:
        return "glyphs";
    case Phase::DrawList:
        return "draw_list";
    case Phase::Render:
        return "render";
    case Phase::Count:
        break;
    }
    return "?";
}

void Enable(bool on) { gEnabled = on; }
void UseThreadClock(bool on) { gThreadClock = on; }
void IgnoreThisThread() { tIgnored = true; }
const std::array<double, kPhases>& Totals() { return gTotals; }
const std::vector<StepCost>& Steps() { return gSteps; }
// Open scopes stay linked, and gOpenPhases keeps its count, because their destructors still have
// to unwind both.
void Reset() {
    gTotals.fill(0);
    gSteps.clear();
    ++gResets;
}

// mOn is fixed here, so calling Enable while a scope is open cannot unbalance the stack.
Scope::Scope(Phase p) : mPhase(p), mOn(!tIgnored && gEnabled.load(std::memory_order_relaxed)) {
    if (mOn) Begin();
}

Scope::Scope(const std::type_info* type, const char* step, std::string_view task)
    : mPhase(Phase::Count), mOn(!tIgnored && gEnabled.load(std::memory_order_relaxed) && gOpenPhases == 0) {
    if (!mOn) return;
    mStep = StepIndex(type, step, task);
    // A Reset before this scope closes empties gSteps, leaving mStep stale; the destructor
    // compares this count before using it.
    mResets = gResets;
    Begin();
}

void Scope::Begin() {
    // Relies on mStep being set beforehand: a negative value marks a phase.
    if (mStep < 0) ++gOpenPhases;
    mOuter = gInnermost;
    gInnermost = this;
    mStarted = Now();
}

Scope::~Scope() {
    if (!mOn) return;
    const int64_t spent = Now() - mStarted;
    // A scope open for 10 ms around one of 4 ms books 6 ms.
    const double own = static_cast<double>(spent - mInner) / 1e6;
    if (mStep < 0) {
        gTotals[static_cast<size_t>(mPhase)] += own;
        --gOpenPhases;
    } else if (mResets == gResets)
        gSteps[static_cast<size_t>(mStep)].ms += own;
    gInnermost = mOuter;
    // Passes on the whole span, which already contains deeper scopes, so each level subtracts only
    // its direct children.
    if (mOuter) mOuter->mInner += spent;
}

} // namespace hv::profile
