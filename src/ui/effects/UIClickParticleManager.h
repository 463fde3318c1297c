#pragma once
// A pool of click bursts shared by the scene's controls: each tap plays the next pooled burst at the point pressed,
// so quick taps overlap instead of cutting each other short. The first manager of a scene is the one in use.
//
//   <Object name="ClickBursts" anchor="fill"><UIClickParticleManager numObjectsToPool="4"/></Object>
//
// The pool fills before the manager's first frame (or at the first burst, if that comes sooner) with instances of
// the click-burst template, under the manager's own object; they go with the manager.
#include "engine/Math.h"
#include "engine/Registry.h"
#include <string>
#include <vector>

namespace hv {

class UIClickParticleManager : public Component {
public:
    static inline const std::string kClickTemplate = "ui/ClickParticle";
    static void Describe(Class<UIClickParticleManager>& c);

    int numObjectsToPool = 4;
    std::vector<Ref<Object>> touchParticleSystems;
    int currentPoolIndex = 0;
    std::string clickTemplate = kClickTemplate;

    /// The manager in use, or nothing.
    static Ref<UIClickParticleManager> Instance();
    /// Plays the next burst at a canvas point.
    void PlayParticleSystemAtTouchPos(Vec2 touchPos);
    void InstantiateParticlesPool();
    void CleanupParticlesAfterScene();

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    static inline Ref<UIClickParticleManager> _instance;
};

} // namespace hv
