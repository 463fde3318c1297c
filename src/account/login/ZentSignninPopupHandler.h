#pragma once
// The e-mail sign-in form: address and password.
#include "account/login/AccountForm.h"

namespace hv {

class ZentSignninPopupHandler final : public AccountForm {
public:
    static void Describe(Class<ZentSignninPopupHandler>& c);
    void OnClickSignIn();
};

} // namespace hv
