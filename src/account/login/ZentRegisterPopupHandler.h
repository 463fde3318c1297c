#pragma once
// The registration form: address and a new password; the server mails a code to confirm the address.
#include "account/login/AccountForm.h"

namespace hv {

class ZentRegisterPopupHandler final : public AccountForm {
public:
    static void Describe(Class<ZentRegisterPopupHandler>& c);
    void OnClickRegister();
};

} // namespace hv
