#pragma once
// The account forms' input rules. The e-mail check is a scanner, on the text without its surrounding blanks: the
// local part is a quoted string (its closing quote not escaped) or runs from a letter or digit to a letter or digit
// through letters, digits, single dots and the specials - ! # $ % & ' * + / = ? ^ ` { } | ~ _; the domain is an
// address of four number groups in square brackets, or labels that each start with a letter or digit followed by a
// last label of 2 to 24 letters, digits or inner hyphens.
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
