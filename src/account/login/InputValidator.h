#pragma once
// The account forms' input rules. The e-mail check is a scanner: a local part of letters, digits and . _ % + -
// (no dot first, last or twice in a row), one @, and a domain of dot-separated labels of letters, digits and
// hyphens (none starting or ending with a hyphen) whose last label has two letters or more.
#include <string>
#include <string_view>

namespace hv {

class InputValidator {
public:
    static constexpr size_t kMinPasswordLength = 6;
    static bool IsValidEmail(std::string_view email);
    static bool IsValidPassword(std::string_view password) { return password.size() >= kMinPasswordLength; }
};

} // namespace hv
