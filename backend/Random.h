#pragma once
// The source of the back end's draws (reel stops, prizes). With a seed the sequence is the same on every run and
// every machine; without one it is seeded from the system. Tokens never come from here.
#include <cstdint>
#include <optional>

namespace hv {

class Random {
public:
    explicit Random(std::optional<uint64_t> seed);

    uint64_t Next();
    /// A uniform draw in [0, bound); 0 when bound is 0 or less.
    int64_t Below(int64_t bound);

private:
    uint64_t mState;
};

} // namespace hv
