/*
 * Spawns, moves and draws particles held in one unordered vector. Each frame Simulate ages and
 * moves the live ones, then lets RunEmitter spawn new ones from the rate and the bursts; Draw
 * turns each into a rotated quad. Play resets the emission state that RunEmitter advances, and the
 * spawning paths all go through Emit, which enforces maxParticles. Random values come from a
 * single generator seeded in OnCreated, so the order of draws is part of what a seed reproduces.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/Engine.h"
#include "engine/World.h"
#include "engine/draw/SpriteStore.h"
#include "engine/widgets/DrawServices.h"
#include <cmath>
#include <numbers>

namespace hv {

namespace {
constexpr float kMinDuration = 0.01f; // a shorter cycle would spin the emitter loop
// Draw divides age by life, so life must stay above zero.
constexpr float kMinLife = 0.01f;
// Bounds the work of one long step: with the shortest cycle of 0.01 s, at most 0.64 s of emission
// is made up and the rest is dropped.
constexpr int kMaxCyclesPerStep = 64;
} // namespace

void ParticleSystem::Describe(Class<ParticleSystem>& c) {
    c.Extends<Graphic>();
    c.Field("playOnEnable", &ParticleSystem::playOnEnable);
    c.Field("loop", &ParticleSystem::loop);
    c.Field("duration", &ParticleSystem::duration);
    c.Field("rate", &ParticleSystem::rate);
    c.Field("bursts", &ParticleSystem::bursts);
    c.Field("maxParticles", &ParticleSystem::maxParticles);
    c.Field("lifetime", &ParticleSystem::lifetime);
    c.Field("speed", &ParticleSystem::speed);
    c.Field("angle", &ParticleSystem::angle);
    c.Field("spread", &ParticleSystem::spread);
    c.Field("gravity", &ParticleSystem::gravity);
    c.Field("area", &ParticleSystem::area);
    c.Field("size", &ParticleSystem::size);
    c.Field("spin", &ParticleSystem::spin);
    c.Field("sizeOverLife", &ParticleSystem::sizeOverLife);
    c.Field("startColor", &ParticleSystem::startColor);
    c.Field("endColor", &ParticleSystem::endColor);
    c.Field("sprite", &ParticleSystem::sprite);
    c.Field("seed", &ParticleSystem::seed);
    c.Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play));
    // Stop is overloaded; the cast picks the form without parameters, which lets live particles
    // run out.
    c.Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop));
}
HV_COMPONENT(ParticleSystem);

void FieldTraits<ParticleSystem::Burst>::Parse(std::string_view t, ParticleSystem::Burst& out, FieldContext& ctx) {
    std::vector<std::string_view> parts;
    for (auto p : fields::Split(fields::Trim(t), ' '))
        if (!p.empty()) parts.push_back(p);
    if (parts.size() != 2) ctx.Fail("a burst reads 'time count': '" + std::string(t) + "'");
    out.time = fields::ParseFloat(parts[0], ctx);
    out.count = static_cast<int>(fields::ParseInt(parts[1], ctx));
    if (out.count < 0) ctx.Fail("a burst cannot take particles away");
}

ParticleSystem::ParticleSystem() { raycastTarget = false; }

void ParticleSystem::OnCreated() {
    // Seeding happens only here. Changing seed later has no effect, and a second Play continues
    // the random sequence instead of repeating it.
    auto s = seed != 0 ? static_cast<uint32_t>(seed) : static_cast<uint32_t>(Obj().InstanceId() * 2654435761u);
    mRandom.seed(s);
}

void ParticleSystem::OnEnabled() {
    Graphic::OnEnabled();
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisabled() {
    Graphic::OnDisabled();
    mEmitting = false;
    Clear();
}

void ParticleSystem::OnFrame() { Simulate(Engine::Get().GetClock().Delta()); }

float ParticleSystem::Range(Vec2 minMax) {
    // Equal bounds return without using the generator, so giving a fixed value a real range shifts
    // all random values drawn after it. Bounds in the wrong order are accepted, because the
    // distribution requires its minimum first.
    if (minMax.x == minMax.y) return minMax.x;
    std::uniform_real_distribution<float> d(std::min(minMax.x, minMax.y), std::max(minMax.x, minMax.y));
    return d(mRandom);
}

void ParticleSystem::Play() {
    Clear();
    mEmitting = true;
    mCycle = 0;
    mOwed = 0;
    // The very low bound lets bursts at time 0 pass the strict "after" test. RunEmitter then
    // starts from mCycle = 0, which excludes them, so they do not fire twice.
    FireBursts(-1e30f, 0);
}

void ParticleSystem::Stop(bool clear) {
    mEmitting = false;
    if (clear) Clear();
}

void ParticleSystem::Clear() {
    // Clearing an empty system leaves the world unmarked.
    if (mParticles.empty()) return;
    mParticles.clear();
    Engine::Get().GetWorld().MarkDirty();
}

void ParticleSystem::Emit(int count) {
    Vec2 center = Obj().LocalRect().Center();
    for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
        Particle p;
        // Braced initialisers are evaluated left to right, so x is drawn before y. Reordering the
        // Range calls in this loop would change what a given seed produces.
        p.position = center + Vec2{Range({-area.x / 2, area.x / 2}), Range({-area.y / 2, area.y / 2})};
        // The default angle 90 with spread 360 covers -90 to 270 degrees, a full circle.
        float radians = (angle + Range({-spread / 2, spread / 2})) * std::numbers::pi_v<float> / 180;
        float v = Range(speed);
        p.velocity = {std::cos(radians) * v, std::sin(radians) * v};
        p.life = std::max(Range(lifetime), kMinLife);
        p.size = Range(size);
        p.spin = Range(spin);
        mParticles.push_back(p);
    }
    if (count > 0) Engine::Get().GetWorld().MarkDirty();
}

void ParticleSystem::FireBursts(float after, float upTo) {
    // The window is open at the start and closed at the end, so consecutive steps meet without
    // missing a burst or firing it twice.
    for (auto& b : bursts)
        if (b.time > after && b.time <= upTo) Emit(b.count);
}

void ParticleSystem::RunEmitter(float seconds) {
    float cycle = std::max(duration, kMinDuration);
    for (int turns = 0; seconds > 0 && mEmitting && turns < kMaxCyclesPerStep; ++turns) {
        float step = std::min(seconds, cycle - mCycle);
        FireBursts(mCycle, mCycle + step);
        mOwed += rate * step;
        int due = static_cast<int>(mOwed);
        // The fraction carries over to later steps and cycles. At rate 10 and 60 frames a second
        // each frame owes a sixth of a particle, so about one appears every six frames.
        mOwed -= static_cast<float>(due);
        Emit(due);
        mCycle += step;
        seconds -= step;
        // The tolerance counts a cycle as complete when rounding leaves mCycle a hair short of its
        // end.
        if (mCycle < cycle - 1e-6f) break;
        if (!loop) {
            mEmitting = false;
            break;
        }
        mCycle = 0;
        // Bursts at time 0 need their own call on each turn, since the next step's window starts
        // just after 0.
        FireBursts(-1e30f, 0);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // Remembers whether there was anything to see, so that the step in which the last particle
    // dies still marks the world dirty.
    bool had = !mParticles.empty();
    for (size_t i = 0; i < mParticles.size();) {
        Particle& p = mParticles[i];
        p.age += seconds;
        if (p.age >= p.life) {
            // The last particle fills the gap and i stays put, so the moved one is handled next.
            // This avoids shifting the vector but changes the drawing order.
            p = mParticles.back();
            mParticles.pop_back();
            continue;
        }
        // Velocity is updated before position, so gravity acts within the same step: -600 over 0.1
        // s adds -60 to the velocity and moves a resting particle by -6.
        p.velocity = p.velocity + gravity * seconds;
        p.position = p.position + p.velocity * seconds;
        p.rotation += p.spin * seconds;
        ++i;
    }
    // Emission comes after the movement loop, so new particles start at age 0 and first move in
    // the next step.
    if (mEmitting) RunEmitter(seconds);
    if (had || !mParticles.empty()) Engine::Get().GetWorld().MarkDirty();
}

void ParticleSystem::Attract(Vec2 point, float distance) {
    if (mParticles.empty() || distance <= 0) return;
    for (auto& p : mParticles) {
        Vec2 to = point - p.position;
        float left = std::hypot(to.x, to.y);
        // As distance is positive, a particle already at the point takes the first branch, which
        // avoids dividing by zero. Age is left alone, so pulled particles still die on time.
        p.position = left <= distance ? point : p.position + to * (distance / left);
        p.velocity = {};
    }
    Engine::Get().GetWorld().MarkDirty();
}

Color ParticleSystem::ColorAt(float u) const { return color * Lerp(startColor, endColor, u); }

void ParticleSystem::Draw(DrawContext& ctx) {
    if (mParticles.empty()) return;
    // Texture 0 with the full uv square stays in use when there is no sprite name, no drawing
    // services or no answer from the store.
    TextureId texture = 0;
    // The uv corners must keep the same order as the corners in local below, or the sprite would
    // appear turned or mirrored.
    Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    DrawServices* draw = DrawServices::Current();
    if (!sprite.Empty() && draw)
        if (auto s = draw->Sprites().Request(mSprite, sprite.name, ctx.scale)) {
            texture = s->texture;
            const Rect& r = s->uv;
            uv[0] = {r.x, r.y}, uv[1] = {r.x + r.w, r.y}, uv[2] = {r.x + r.w, r.y + r.h}, uv[3] = {r.x, r.y + r.h};
        }
    const Affine& toCanvas = Obj().ToCanvas();
    for (auto& p : mParticles) {
        // Simulate removes a particle once its age reaches its life, so after a step u is below 1.
        float u = p.age / p.life;
        // Half the side length: size 16 with a curve value of 0.5 gives 4. A curve that falls to
        // zero or below hides the particle.
        float half = p.size * sizeOverLife.Evaluate(u) / 2;
        if (half <= 0) continue;
        float radians = p.rotation * std::numbers::pi_v<float> / 180;
        Vec2 ax = Vec2{std::cos(radians), std::sin(radians)} * half; // the quad's own x axis, in local units
        // A quarter turn of ax with the same length, so the quad is square whatever the sprite's
        // proportions.
        Vec2 ay = Vec2{-ax.y, ax.x};
        // Corners top left, top right, bottom right, bottom left as seen on screen (local y points up).
        Vec2 local[4] = {p.position - ax + ay, p.position + ax + ay, p.position + ax - ay, p.position - ax - ay};
        Vec2 px[4];
        for (int i = 0; i < 4; ++i)
            px[i] = ctx.ToPixels(toCanvas.Apply(local[i]));
        Color c = ColorAt(u);
        c.a *= ctx.alpha;
        if (c.a <= 0) continue;
        ctx.list.AddQuad(texture, px, uv, c);
    }
}

} // namespace hv
