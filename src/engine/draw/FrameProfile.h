#pragma once
// Where a frame's time goes, by engine phase, for measuring tools.
//
// Contract:
// - Off by default: a `Scope` then costs one flag test and reads no clock.
// - Once on, each `Scope` adds the time it was open to its phase, less the time of scopes opened inside it, so the
//   phases of a frame never count the same time twice and their sum is at most the frame's length.
// - Counts the main thread's time only: a thread that calls IgnoreThisThread (a worker) opens scopes that count
//   nothing.
#include <array>
#include <chrono>
#include <cstdint>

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
void IgnoreThisThread();
bool Enabled();
/// Milliseconds spent in each phase since the last Reset.
const std::array<double, kPhases>& Totals();
void Reset();

class Scope {
public:
    explicit Scope(Phase p);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Phase mPhase;
    bool mOn;
    Scope* mOuter = nullptr;
    std::chrono::steady_clock::time_point mStarted;
    std::chrono::steady_clock::duration mInner{}; // time of the scopes opened inside this one
};

} // namespace hv::profile
