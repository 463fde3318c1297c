#pragma once
// The contract between sign-in forms, sign-in requests and the session service: what a form hands over (its
// credentials) and where the result goes. A form implements both on its component; the service holds it by Ref,
// so a form that has closed is skipped.
#include "engine/Handle.h"
#include <memory>
#include <string>

namespace hv {

class AlertDialogInfo;
class AutheticationResponse;

enum class LoginStatus { Success = 0, Failed = 1, Busy = 2, Duplicate = 3 };
enum class EmailLoginType { None = 0, NewUser = 1, Migrate = 2 };

class ILoginResponseHandler {
public:
    virtual ~ILoginResponseHandler() = default;
    virtual void LoginResponse(LoginStatus status, std::shared_ptr<AlertDialogInfo> aInfo,
                               std::shared_ptr<AutheticationResponse> response) = 0;
};

/// What a form offers a request. Which operation reads which field is the operation's business.
class ILoginCredentials {
public:
    virtual ~ILoginCredentials() = default;
    virtual std::string UserName() const { return {}; }
    virtual std::string UserEmail() const { return {}; }
    virtual std::string OldUserEmail() const { return {}; }
    virtual std::string Password() const { return {}; }
    virtual std::string OldPassword() const { return {}; }
    virtual std::string Otp() const { return {}; }
    virtual std::string CouponId() const { return {}; }
    virtual std::string Dob() const { return {}; }
    virtual std::string Zip() const { return {}; }
    virtual std::string TOS() const { return "true"; }
    virtual EmailLoginType EmailUserLoginType() const { return EmailLoginType::None; }
    virtual bool CheckEmail() const { return false; }
    virtual bool cashAuthCredentials() const { return false; }
};

using LoginHandlerRef = Ref<ILoginResponseHandler>;
using LoginCredentialsRef = Ref<ILoginCredentials>;

} // namespace hv
