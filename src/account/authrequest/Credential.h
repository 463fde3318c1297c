#pragma once
// One credential block as the authentication service writes it: its type ("password", "token", ...), its value and,
// for a password change, the new password. The purchase answer reads its credential list with it.
#include <memory>
#include <string>
#include <string_view>

namespace hv::Zent::Auth::Request {

class Credential {
public:
    std::string type, value, newpwd;

    const std::string& CredentialType() const { return type; }
    const std::string& CredentialValue() const { return value; }
    const std::string& NewPwd() const { return newpwd; }

    /// Nothing for empty text; otherwise a record with the keys the text has (none when it is not JSON).
    static std::shared_ptr<Credential> JSONToCredential(std::string_view text);
};

} // namespace hv::Zent::Auth::Request
