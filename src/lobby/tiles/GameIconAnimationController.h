#pragma once
// The life of a lobby tile: now and then a glow runs over a few of the tiles the player can see, and a tap bursts
// out of the tile. The glow waits a random time, glows for a while if a place is free (only a few tiles glow at
// once, across the whole lobby), then waits again; a tile scrolled out of sight stops at once and frees its place.
// A tile runs one such cycle at a time.
#include "engine/Component.h"
#include "engine/Registry.h"
#include "engine/Task.h"
#include <random>
#include <vector>

namespace hv {

class ScrollView;

class GameIconAnimationController final : public Component {
public:
    static void Describe(Class<GameIconAnimationController>& c);

    int _MaxAnimation = 2;
    /// How many tiles glow now, shared by every tile.
    static int CurrentAnimationCount;
    bool IsEmissionStarted = false;
    Ref<Object> _Emission;
    float _EmissionDuration = 3;
    Ref<Object> _Blast;
    float _BlastDuration = 1;

    void OnClickButton();
    bool IsAnimating() const { return CurrentAnimationCount >= _MaxAnimation; }
    void PushAnimation();
    void PopAnimation();
    /// A wait of 1 to 9 seconds.
    float GetAnimationDelay();
    /// The tile's centre lies inside every clipping area around it; false without one.
    bool GetIsVisible() const;
    /// A list around the tile came to rest: glow when in sight, stop when not.
    void OnDragFinished();

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void StartCycle();
    void StopGlow();
    Task FirstLook();
    Task GlowCycle(float delay);
    Task Burst();

    std::vector<Ref<Object>> mPanels;
    std::vector<Ref<ScrollView>> mScrollViews;
    bool mCycleRunning = false;
    std::mt19937 mRandom;
};

} // namespace hv
