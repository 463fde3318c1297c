#pragma once
// A way into the sign-in scene from a screen of another subsystem (the landing page): its button opens the e-mail
// entry view.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class LoginEntry final : public Component {
public:
    static void Describe(Class<LoginEntry>& c) { c.Method("OnClickSignIn", &LoginEntry::OnClickSignIn); }
    void OnClickSignIn();
};

} // namespace hv
