/*
 * Keeps the one shared set of hooks, built on first use and emptied whenever ProcessStatics runs
 * its resets.
 */
#include "app/startup/StartupNeighbours.h"
#include "app/core/ProcessStatics.h"

namespace hv {

namespace {
StartupNeighbours& Instance() {
    static StartupNeighbours neighbours;
    return neighbours;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { StartupNeighbours::Reset(); });
} // namespace

StartupNeighbours& StartupNeighbours::Get() { return Instance(); }

// Assigns in place: references from Get stay valid, but their hooks become unset.
void StartupNeighbours::Reset() { Instance() = StartupNeighbours(); }

} // namespace hv
