#pragma once
// Removes its object `_DelayTime` seconds after its first frame: a one-shot effect that cleans up after itself.
#include "engine/Registry.h"

namespace hv {

class Fx_DestroyAfterDelay : public Component {
public:
    static void Describe(Class<Fx_DestroyAfterDelay>& c);
    float _DelayTime = 1;
    void OnFirstFrame() override;

private:
    Task RemoveLater();
};

} // namespace hv
