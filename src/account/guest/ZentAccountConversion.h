#pragma once
// A starter of the guest conversion from a button; shows its button only to a guest.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class ZentAccountConversion final : public Component {
public:
    static void Describe(Class<ZentAccountConversion>& c);
    Ref<Object> _ZentAccountConversionGo;
    void OnCreated() override;
    void ConvertToZentUser();
};

} // namespace hv
