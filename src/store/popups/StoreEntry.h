#pragma once
// Points every screen's way into a purchase (AppNeighbours' store hooks) at the purchase engine.
namespace hv {

struct StoreEntry {
    static void Wire();
};

} // namespace hv
