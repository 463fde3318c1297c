#pragma once
// Particles: small sprites (or plain quads) spawned by a steady rate and by bursts, moving with a speed and
// gravity, changing size and colour over their life, and drawn by the widget tree like any graphic.
//
//   <ParticleSystem sprite="fx/spark" rate="0" bursts="0 24" loop="false" lifetime="0.6 1" speed="200 420"
//                   gravity="0 -600" size="18 28" sizeOverLife="linear 0 1 1 0"
//                   startColor="#FFD54A" endColor="#FF8A0000"/>
//
// Contract:
// - Particles live in the emitter's own space (origin at its pivot, units, y up): moving or scaling the object
//   moves or scales the live particles with it. They spawn in the `area` box around the rectangle's centre.
// - Play() starts over: live particles go, bursts at time 0 fire at once, and the emitter runs for `duration`
//   seconds (again and again with `loop`). Stop() ends emission and lets live particles run out; Stop(true)
//   clears them as well. Disabling clears; with playOnEnable, enabling plays.
// - Never more than maxParticles are alive: spawns beyond that are dropped.
// - Directions are degrees counter-clockwise from +x: `angle` ± spread / 2. Ranges ("min max" or one number) are
//   drawn uniformly per particle from a generator seeded by `seed` (0: by the object's instance id).
// - Colour goes from startColor at birth to endColor at death (white to transparent white by default), tinted by
//   the graphic's `color`; size is the drawn size × sizeOverLife(age / life).
// - The sprite comes from the drawing services' sprite store; without a name, or without drawing services,
//   particles are plain quads.
#include "engine/Ui.h"
#include "engine/anim/Curve.h"
#include "engine/draw/Sprite.h"
#include "engine/widgets/WidgetFields.h"
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace hv {

class ParticleSystem : public Graphic {
public:
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct Particle {
        Vec2 position, velocity;
        float age = 0, life = 1;
        float size = 1;
        float rotation = 0, spin = 0;
    };
    static void Describe(Class<ParticleSystem>& c);

    ParticleSystem();

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;
    float rate = 10;
    std::vector<Burst> bursts;
    int maxParticles = 100;
    Vec2 lifetime{1, 1};
    Vec2 speed{100, 100};
    float angle = 90;
    float spread = 360;
    Vec2 gravity;
    Vec2 area;
    Vec2 size{16, 16};
    Vec2 spin;
    Curve sizeOverLife = Curve::Constant(1);
    Color startColor;
    Color endColor{1, 1, 1, 0};
    SpriteName sprite;
    int seed = 0;

    void Play();
    void Stop() { Stop(false); }
    void Stop(bool clear);
    void Clear();
    /// Spawns `count` particles now (within the bound).
    void Emit(int count);
    bool IsEmitting() const { return mEmitting; }
    /// Emitting, or particles still alive.
    bool IsAlive() const { return mEmitting || !mParticles.empty(); }
    size_t ParticleCount() const { return mParticles.size(); }
    const std::vector<Particle>& Particles() const { return mParticles; }
    /// Moves every live particle up to `distance` units straight towards `point` (in the emitter's space), never past
    /// it. A pulled particle loses its own speed, so the pull alone moves it from then on.
    void Attract(Vec2 point, float distance);
    /// Moves the simulation on by `seconds`; the frame step calls it with the frame time.
    void Simulate(float seconds);

    void Draw(DrawContext& ctx) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    float Range(Vec2 minMax);
    void RunEmitter(float seconds);
    void FireBursts(float after, float upTo);
    Color ColorAt(float u) const;

    std::vector<Particle> mParticles;
    KeptSprite mSprite; // what the store answered last, drawn again without a lookup while it holds
    std::mt19937 mRandom;
    bool mEmitting = false;
    float mCycle = 0; // seconds into the current emission cycle
    float mOwed = 0;  // fraction of a particle the rate has built up
};

template <> struct FieldTraits<ParticleSystem::Burst> {
    static void Parse(std::string_view t, ParticleSystem::Burst& out, FieldContext& ctx);
};

} // namespace hv
