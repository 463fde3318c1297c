#pragma once
// The account forms' input rules. The e-mail check is a scanner, on the text without its surrounding blanks: the
// local part is a quoted string (its closing quote not escaped) or runs from a letter or digit to a letter or digit
// through letters (of any script), digits, single dots and the specials - ! # $ % & ' * + / = ? ^ ` { } | ~ _; the
// domain is an address of four number groups in square brackets, or labels that each start with a letter or digit
// followed by a last label of 2 to 24 letters, digits or inner hyphens.
//
// The field forms also tidy the field (its text trimmed and written back) and speak through the scene's error
// label for that field, found by its tag; they work without one. Lengths count characters, not bytes.
#include "engine/Handle.h"
#include <string>
#include <string_view>

namespace hv {

class InputField;

class InputValidator {
public:
    static constexpr size_t USERNAME_MIN_SIZE = 6;
    static constexpr size_t USERNAME_MAX_SIZE = 16;
    static constexpr size_t PIN_ZIP_MIN_SIZE = 5;
    static constexpr size_t PIN_ZIP_MAX_SIZE = 10;
    static constexpr size_t WD_PHONE_MIN_SIZE = 6;
    static constexpr size_t WD_PHONE_MAX_SIZE = 16;
    static inline size_t PASSWORD_MIN_SIZE = 6;

    // The tags of the scene objects whose labels show each field's problem.
    static constexpr const char* kEmailErrorTag = "FieldErrUserEmail";
    static constexpr const char* kPasswordErrorTag = "FieldErrUserPwd";
    static constexpr const char* kUsernameErrorTag = "FieldErrUserName";

    static bool IsValidEmail(std::string_view email);
    static bool IsValidEmail(const Ref<InputField>& field);
    static bool IsValidPassword(std::string_view password);
    static bool IsValidPassword(const Ref<InputField>& field);
    static bool IsValidUsername(const Ref<InputField>& field);

    /// Characters in UTF-8 text (a malformed byte counts as one).
    static size_t CharacterCount(std::string_view text);
    static std::string_view Trimmed(std::string_view text);

private:
    static bool MatchesEmail(std::string_view email);
};

} // namespace hv
