#pragma once
// Where a frame's time goes, by engine phase, for measuring tools.
//
// Contract:
// - Off by default: a `Scope` then costs one flag test and reads no clock.
// - Once on, each `Scope` adds the time it was open to its phase, less the time of scopes opened inside it, so the
//   phases of a frame never count the same time twice and their sum is at most the frame's length.
// - Counts the clock's time: the steady clock by default, or the calling thread's processor time (UseThreadClock),
//   which leaves out waiting (for the disk, the rasteriser or a turn on a busy machine).
// - Counts the main thread's time only: a thread that calls IgnoreThisThread (a worker) opens scopes that count
//   nothing.
// - Time outside the phases can be put down to a named step instead: a component's step or task, by its type, or
//   a part of the frame by a plain name. A step's own time leaves out the phases and steps inside it, like a
//   phase's, so phases and steps together still count each moment once; a step opened inside a phase is that
//   phase's time and counts nothing of its own.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace hv::profile {

enum class Phase : uint8_t {
    Instantiate, // building objects from templates
    Decode,      // turning bitmap files into pixels
    Vector,      // rasterising vector art
    Upload,      // creating and filling textures
    Layout,      // placing the widget tree
    Glyphs,      // rasterising glyphs
    DrawList,    // building and merging the draw list
    Render,      // handing the draw list to the renderer
    Count
};
inline constexpr size_t kPhases = static_cast<size_t>(Phase::Count);

/// Short names for printing: "instantiate", "decode" ...
const char* Name(Phase p);

void Enable(bool on);
/// Times scopes by the calling thread's processor time instead of the steady clock; set before scopes open.
void UseThreadClock(bool on);
void IgnoreThisThread();
/// Milliseconds spent in each phase since the last Reset.
const std::array<double, kPhases>& Totals();

/// A named step's own time since the last Reset. `type` is the component's (null for a plain name); `step` says
/// which of its steps ("OnFrame", "task"...) or, without a type, names the part of the frame; `task` is the task's
/// name when it has one.
struct StepCost {
    const std::type_info* type = nullptr;
    std::string step;
    std::string task;
    double ms = 0;
};
/// The steps that took time since the last Reset, in the order they first did.
const std::vector<StepCost>& Steps();
void Reset();

class Scope {
public:
    explicit Scope(Phase p);
    /// Counts toward a step instead of a phase. Both names are copied: a step may be named by text that goes
    /// before the frame ends (a page message's method).
    Scope(const std::type_info* type, const char* step, std::string_view task = {});
    explicit Scope(const char* step) : Scope(nullptr, step) {}
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    void Begin();

    Phase mPhase;
    bool mOn;
    int mStep = -1; // index in Steps() when this counts toward a step
    uint64_t mResets = 0;
    Scope* mOuter = nullptr;
    int64_t mStarted = 0; // nanoseconds on the profile's clock
    int64_t mInner = 0;   // time of the scopes opened inside this one
};

} // namespace hv::profile
