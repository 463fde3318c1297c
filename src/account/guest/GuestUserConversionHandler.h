#pragma once
// A panel's Facebook button that converts the guest, then removes the panel.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class GuestUserConversionHandler final : public Component {
public:
    static void Describe(Class<GuestUserConversionHandler>& c);
    void OnClickFB();
    void OnClickSignUpEmail() {}
};

} // namespace hv
