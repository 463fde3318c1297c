#include "backend/Random.h"

#include <random>

namespace hv {

Random::Random(std::optional<uint64_t> seed) : mState(seed ? *seed : std::random_device{}()) {}

// splitmix64: small, fast, and the same on every platform, unlike the standard distributions.
uint64_t Random::Next() {
    uint64_t z = (mState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int64_t Random::Below(int64_t bound) {
    if (bound <= 0) return 0;
    auto range = static_cast<uint64_t>(bound);
    uint64_t limit = UINT64_MAX - UINT64_MAX % range; // reject the uneven top so every value is equally likely
    uint64_t draw = Next();
    while (draw >= limit)
        draw = Next();
    return static_cast<int64_t>(draw % range);
}

} // namespace hv
