#pragma once
// Ambient sparkle: replays every particle system at and below its object at a random spot near where the object
// started, first after a random `Initialdelay`, then again and again at an interval drawn once from `delay`.
// Ranges are "min max"; bounds are offsets in units.
#include "engine/Math.h"
#include "engine/Registry.h"
#include <random>
#include <vector>

namespace hv {

class ParticleSystem;

class ParticleRandomPlayEffect : public Component {
public:
    static void Describe(Class<ParticleRandomPlayEffect>& c);

    Vec2 Initialdelay{0, 1};
    Vec2 delay{0, 1};
    Vec2 XBoundry{-1, 1};
    Vec2 YBoundry{-1, 1};
    Vec2 InitialPos;
    std::vector<Ref<ParticleSystem>> ParticleArray;
    int seed = 0; // 0: by the object's instance id

    void OnFirstFrame() override;
    void PlayRandom();
    bool IsScheduled() const { return mScheduled; }

private:
    Task Replay(float first, float every);
    float Draw(Vec2 range);
    std::mt19937 mRandom;
    bool mScheduled = false;
};

} // namespace hv
