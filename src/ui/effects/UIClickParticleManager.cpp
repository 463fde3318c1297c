/*
 * Bursts are kept in a ring, with an index to the next one to play. The first frame and a play
 * request both fill the pool if it is empty, so whichever comes first does the work. After a
 * cleanup, the next request fills it again.
 */
#include "ui/effects/UIClickParticleManager.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/anim/ParticleSystem.h"
#include "ui/effects/ZentAbstractAnimation.h"

namespace hv {

void UIClickParticleManager::Describe(Class<UIClickParticleManager>& c) {
    c.Field("numObjectsToPool", &UIClickParticleManager::numObjectsToPool);
    c.Field("clickTemplate", &UIClickParticleManager::clickTemplate);
}
HV_COMPONENT(UIClickParticleManager);

Ref<UIClickParticleManager> UIClickParticleManager::Instance() { return _instance; }

void UIClickParticleManager::OnCreated() {
    // A later manager leaves the first in place and does not take over when that one goes.
    if (!_instance) _instance = Ref<UIClickParticleManager>(this);
}

void UIClickParticleManager::OnFirstFrame() {
    if (touchParticleSystems.empty()) InstantiateParticlesPool();
}

void UIClickParticleManager::InstantiateParticlesPool() {
    // Drops the references without destroying the bursts; both callers here come with an empty
    // pool.
    touchParticleSystems.clear();
    for (int i = 0; i < numObjectsToPool; ++i) {
        auto burst = Engine::Get().GetAssets().Instantiate(clickTemplate, Owner());
        if (auto ps = burst->GetInChildren<ParticleSystem>(true)) ps->Stop(true);
        touchParticleSystems.push_back(burst);
    }
    currentPoolIndex = 0;
}

void UIClickParticleManager::PlayParticleSystemAtTouchPos(Vec2 touchPos) {
    if (touchParticleSystems.empty()) InstantiateParticlesPool();
    // A pool size of zero or less leaves the list empty, and the modulo below would then divide by
    // zero.
    if (touchParticleSystems.empty()) return;
    if (currentPoolIndex >= static_cast<int>(touchParticleSystems.size())) currentPoolIndex = 0;
    auto burst = touchParticleSystems[static_cast<size_t>(currentPoolIndex)];
    // Advances before the null test, so a burst that is gone costs one tap and does not block the
    // ring. With four bursts the order is 0, 1, 2, 3, 0.
    currentPoolIndex = (currentPoolIndex + 1) % static_cast<int>(touchParticleSystems.size());
    if (!burst) return;
    burst->SetAsLastSibling(); // the newest burst draws over the older ones
    PlaceAtCanvas(*burst, touchPos);
    if (auto ps = burst->GetInChildren<ParticleSystem>(true)) ps->Play();
}

void UIClickParticleManager::CleanupParticlesAfterScene() {
    for (auto& burst : touchParticleSystems)
        Destroy(burst);
    touchParticleSystems.clear();
    currentPoolIndex = 0;
}

void UIClickParticleManager::OnDestroyed() {
    CleanupParticlesAfterScene();
    // Only the manager in use clears the shared reference; a spare one leaves it alone.
    if (_instance.Get() == this) _instance.Reset();
}

} // namespace hv
