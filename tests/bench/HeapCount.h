#pragma once
// The allocator's own count of the heap: the live blocks and what it holds free. Resident memory hides a growing
// heap (freed pages stay resident, and new blocks fill them), so growth is measured here.
#include <malloc.h>

namespace hv::bench {

struct Heap {
    double inUseMb = 0, freeMb = 0;
};

inline Heap HeapNow() {
    const struct mallinfo2 info = mallinfo2();
    constexpr double kMb = 1024.0 * 1024.0;
    return {static_cast<double>(info.uordblks + info.hblkhd) / kMb, static_cast<double>(info.fordblks) / kMb};
}

} // namespace hv::bench
