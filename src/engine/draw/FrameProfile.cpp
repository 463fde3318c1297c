#include "engine/draw/FrameProfile.h"
#include <atomic>

namespace hv::profile {

namespace {
std::atomic<bool> gEnabled = false;
thread_local bool tIgnored = false;
std::array<double, kPhases> gTotals{};
Scope* gInnermost = nullptr;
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
void IgnoreThisThread() { tIgnored = true; }
bool Enabled() { return gEnabled; }
const std::array<double, kPhases>& Totals() { return gTotals; }
void Reset() { gTotals.fill(0); }

Scope::Scope(Phase p) : mPhase(p), mOn(!tIgnored && gEnabled.load(std::memory_order_relaxed)) {
    if (!mOn) return;
    mOuter = gInnermost;
    gInnermost = this;
    mStarted = std::chrono::steady_clock::now();
}

Scope::~Scope() {
    if (!mOn) return;
    auto spent = std::chrono::steady_clock::now() - mStarted;
    gTotals[static_cast<size_t>(mPhase)] += std::chrono::duration<double, std::milli>(spent - mInner).count();
    gInnermost = mOuter;
    if (mOuter) mOuter->mInner += spent;
}

} // namespace hv::profile
