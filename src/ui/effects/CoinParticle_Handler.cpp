#include "ui/effects/CoinParticle_Handler.h"
#include "engine/anim/ParticleSystem.h"

namespace hv {

void CoinParticle_Handler::Describe(Class<CoinParticle_Handler>& c) {
    c.Field("coinBlast", &CoinParticle_Handler::_coinBlast);
    c.Method("Blast", &CoinParticle_Handler::Blast);
    c.Method("RemoveLater", &CoinParticle_Handler::RemoveLater);
}
HV_COMPONENT(CoinParticle_Handler);

void CoinParticle_Handler::OnCreated() {
    if (!_coinBlast) _coinBlast = Get<ParticleSystem>();
    if (!_coinBlast) return;
    // Held until the template's animation starts it, also when the system is made after this handler (on a child,
    // or further down the object) and would otherwise play as soon as it is enabled.
    _coinBlast->playOnEnable = false;
    _coinBlast->Stop(true);
}

void CoinParticle_Handler::Blast() {
    if (_coinBlast) _coinBlast->Play();
    RemoveLater();
}

void CoinParticle_Handler::RemoveLater() { Start(Remove(), "remove"); }

Task CoinParticle_Handler::Remove() {
    co_await Seconds(_coinBlast ? _coinBlast->duration : 0);
    Destroy(Owner());
}

} // namespace hv
