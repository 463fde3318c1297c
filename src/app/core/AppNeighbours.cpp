/*
 * Keeps one set of hooks for the process; a reset assigns an empty set over it, so references from
 * Get stay valid.
 */
#include "app/core/AppNeighbours.h"
#include "app/core/ProcessStatics.h"

namespace hv {

namespace {
AppNeighbours& Instance() {
    static AppNeighbours neighbours;
    return neighbours;
}
[[maybe_unused]] const bool kReset = ProcessStatics::OnReset([] { AppNeighbours::Reset(); });
} // namespace

AppNeighbours& AppNeighbours::Get() { return Instance(); }

void AppNeighbours::Reset() { Instance() = AppNeighbours(); }

} // namespace hv
