/*
 * Start-up and replay are split here: the first frame seeds the generator, records the object's
 * position and gathers the particle systems, then a looping task calls PlayRandom after each wait.
 * With no particle systems found, no task is started.
 */
#include "ui/effects/ParticleRandomPlayEffect.h"
#include "engine/anim/ParticleSystem.h"

namespace hv {

void ParticleRandomPlayEffect::Describe(Class<ParticleRandomPlayEffect>& c) {
    c.Field("Initialdelay", &ParticleRandomPlayEffect::Initialdelay);
    c.Field("delay", &ParticleRandomPlayEffect::delay);
    c.Field("XBoundry", &ParticleRandomPlayEffect::XBoundry);
    c.Field("YBoundry", &ParticleRandomPlayEffect::YBoundry);
    c.Field("seed", &ParticleRandomPlayEffect::seed);
    c.Method("PlayRandom", &ParticleRandomPlayEffect::PlayRandom);
}
HV_COMPONENT(ParticleRandomPlayEffect);

float ParticleRandomPlayEffect::Draw(Vec2 range) {
    // An equal or reversed range gives its x and draws nothing, since the distribution needs its
    // lower bound first: "2 2" gives 2.
    if (range.y <= range.x) return range.x;
    return std::uniform_real_distribution<float>(range.x, range.y)(mRandom);
}

void ParticleRandomPlayEffect::OnFirstFrame() {
    mRandom.seed(seed ? static_cast<unsigned>(seed) : static_cast<unsigned>(Obj().InstanceId()));
    InitialPos = Obj().Place().position;
    ParticleArray.clear();
    Obj().GetAllInChildren<ParticleSystem>(ParticleArray);
    if (ParticleArray.empty()) return;
    mScheduled = true;
    // Drawn in its own statement because the order in which call arguments are evaluated is not
    // fixed; a given seed thus gives the same waits.
    float first = Draw(Initialdelay);
    Start(Replay(first, Draw(delay)), "replay");
}

Task ParticleRandomPlayEffect::Replay(float first, float every) {
    co_await Seconds(first);
    while (true) {
        PlayRandom();
        co_await Seconds(every);
    }
}

void ParticleRandomPlayEffect::PlayRandom() {
    // Offsets count from the recorded start, not the current place, so repeated replays cannot
    // drift away.
    Obj().SetPosition(InitialPos + Vec2{Draw(XBoundry), Draw(YBoundry)});
    for (auto& ps : ParticleArray) {
        if (!ps) continue;
        if (ps->IsEmitting()) ps->Stop();
        ps->Play();
    }
}

} // namespace hv
