#pragma once
// The e-mail sign-in form: address and password. Closing it while a guest is turning into an e-mail account
// signs the guest back in, so that the player is never left without a session.
#include "account/login/AccountForm.h"

namespace hv {

class ZentSignninPopupHandler final : public AccountForm {
public:
    static void Describe(Class<ZentSignninPopupHandler>& c);
    bool _BackToWelcome = true; // where closing leads outside a conversion: the welcome view, else registration
    void OnClickSignIn();
    void OnClickClose();
};

} // namespace hv
