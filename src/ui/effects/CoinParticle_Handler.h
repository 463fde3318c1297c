#pragma once
// A coin burst that waits to be started by its template's animation, and removes its object once it has played.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class ParticleSystem;

class CoinParticle_Handler : public Component {
public:
    static void Describe(Class<CoinParticle_Handler>& c);
    Ref<ParticleSystem> _coinBlast;
    void OnCreated() override;
    /// Plays the burst, then removes the object after the system's duration.
    void Blast();
    void RemoveLater();

private:
    Task Remove();
};

} // namespace hv
