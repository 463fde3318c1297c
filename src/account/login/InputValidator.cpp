#include "account/login/InputValidator.h"
#include "account/login/LoginViews.h"
#include "app/core/GorvikUtils.h"
#include "engine/Object.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include <cctype>
#include <clocale>
#include <cwctype>
#include <locale.h>

namespace hv {

namespace {

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsWord(char c) { return IsAlnum(c) || c == '_'; }

/// The code point of the UTF-8 sequence at `i` and its length; 0 for a malformed one.
size_t Decode(std::string_view text, size_t i, char32_t& cp) {
    auto byte = static_cast<unsigned char>(text[i]);
    size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
    if (length == 0 || i + length > text.size()) return 0;
    cp = byte & (0x3F >> (length - 1));
    for (size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (next & 0x3F);
    }
    return length;
}

/// A letter or digit of any script, by the character tables rather than the process's locale.
bool IsUnicodeAlnum(char32_t cp) {
    static locale_t tables = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return tables && iswalnum_l(static_cast<wint_t>(cp), tables) != 0;
}

/// A word character at `i`, single-byte or not; `i` moves to its last byte. Non-ASCII letters and digits count.
bool WordAt(std::string_view text, size_t& i) {
    if (static_cast<unsigned char>(text[i]) < 0x80) return IsWord(text[i]);
    char32_t cp = 0;
    size_t length = Decode(text, i, cp);
    if (length == 0 || !IsUnicodeAlnum(cp)) return false;
    i += length - 1;
    return true;
}

/// Letters, digits and single dots, with the specials an address may hold, from a letter or digit to a letter or
/// digit.
bool ValidPlainLocal(std::string_view local) {
    static constexpr std::string_view kSpecials = "-!#$%&'*+/=?^`{}|~";
    if (local.empty() || !IsAlnum(local.front()) || !IsAlnum(local.back())) return false;
    for (size_t i = 1; i < local.size(); ++i) {
        char c = local[i];
        if (c == '.') {
            if (local[i - 1] == '.') return false;
            continue;
        }
        if (kSpecials.find(c) != std::string_view::npos) continue;
        if (!WordAt(local, i)) return false;
    }
    return true;
}

/// Four groups of one to three digits in square brackets.
bool ValidAddressLiteral(std::string_view domain) {
    if (domain.size() < 2 || domain.front() != '[' || domain.back() != ']') return false;
    std::string_view inside = domain.substr(1, domain.size() - 2);
    int groups = 0;
    size_t digits = 0;
    for (char c : inside) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (++digits > 3) return false;
        } else if (c == '.' && digits > 0 && groups < 3) {
            ++groups;
            digits = 0;
        } else {
            return false;
        }
    }
    return groups == 3 && digits > 0;
}

/// Labels that start with a letter or digit (then letters, digits, underscores, hyphens), each before a dot, and a
/// last label of 2 to 24 letters, digits or inner hyphens.
bool ValidHostName(std::string_view domain) {
    size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    std::string_view top = domain.substr(lastDot + 1);
    if (top.size() < 2 || top.size() > 24 || !IsAlnum(top.front()) || !IsAlnum(top.back())) return false;
    for (char c : top)
        if (!IsAlnum(c) && c != '-') return false;
    size_t start = 0;
    while (start <= lastDot) {
        size_t dot = domain.find('.', start);
        std::string_view label = domain.substr(start, dot - start);
        if (label.empty() || !IsAlnum(label.front())) return false;
        for (size_t i = 0; i < label.size(); ++i)
            if (label[i] != '-' && !WordAt(label, i)) return false;
        start = dot + 1;
    }
    return true;
}

bool ValidDomain(std::string_view domain) {
    return !domain.empty() && domain.front() == '[' ? ValidAddressLiteral(domain) : ValidHostName(domain);
}

Ref<Label> TaggedLabel(const char* tag) {
    Ref<Object> object = GorvikUtils::GoWithTag(tag);
    return object ? object->GetInChildren<Label>(true) : Ref<Label>();
}

/// The localised text of `key` on the label, or no text without a key; nothing without a label.
void Say(const Ref<Label>& label, const char* key) {
    if (label) label->SetText(key ? loginviews::Text(key) : std::string());
}

void Tint(const Ref<Label>& label, bool valid) {
    if (label) label->color = valid ? Color::Rgb(0xFFFFFF) : Color::Rgb(0xFF0000);
}

/// The field's text without its surrounding blanks, written back into the field.
std::string Tidy(const Ref<InputField>& field) {
    std::string trimmed(InputValidator::Trimmed(field->Text()));
    if (trimmed != field->Text()) field->SetTextWithoutNotify(trimmed);
    return trimmed;
}

} // namespace

std::string_view InputValidator::Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

size_t InputValidator::CharacterCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = 0;
        size_t length = static_cast<unsigned char>(text[i]) < 0x80 ? 1 : Decode(text, i, cp);
        i += length > 1 ? length - 1 : 0;
        ++count;
    }
    return count;
}

bool InputValidator::IsValidEmail(std::string_view typed) {
    Ref<Label> label = TaggedLabel(kEmailErrorTag);
    std::string_view email = Trimmed(typed);
    if (email.empty()) {
        Say(label, "COMMON_MESSAGE_ENTER_EMAIL");
        return false;
    }
    bool valid = MatchesEmail(email);
    Say(label, valid ? nullptr : "COMMON_ERROR_INVALID_EMAIL");
    return valid;
}

bool InputValidator::IsValidEmail(const Ref<InputField>& field) {
    if (!field || field->Text().empty()) return IsValidEmail(std::string_view());
    return IsValidEmail(std::string_view(Tidy(field)));
}

bool InputValidator::IsValidPassword(std::string_view password) {
    return CharacterCount(Trimmed(password)) >= PASSWORD_MIN_SIZE;
}

bool InputValidator::IsValidPassword(const Ref<InputField>& field) {
    if (!field) return true;
    Ref<Label> label = TaggedLabel(kPasswordErrorTag);
    bool valid = !field->Text().empty() && IsValidPassword(std::string_view(Tidy(field)));
    Tint(label, valid);
    return valid;
}

bool InputValidator::IsValidUsername(const Ref<InputField>& field) {
    if (!field || field->Text().empty()) return false;
    Ref<Label> label = TaggedLabel(kUsernameErrorTag);
    std::string name = Tidy(field);
    size_t length = CharacterCount(name);
    bool inRange = length >= USERNAME_MIN_SIZE && length <= USERNAME_MAX_SIZE;
    Tint(label, inRange);
    if (!inRange) return false;
    // Letters and digits, with a single '.', '+', '_' or '-' only between them.
    auto joiner = [](char c) { return c == '.' || c == '+' || c == '_' || c == '-'; };
    bool matches = IsAlnum(name.front()) && IsAlnum(name.back());
    for (size_t i = 0; matches && i < name.size(); ++i)
        matches = IsAlnum(name[i]) || (joiner(name[i]) && i > 0 && IsAlnum(name[i - 1]));
    const char* key = matches                ? nullptr
                      : joiner(name.front()) ? "COMMON_LABEL_VALIDATE_FIRST_CHAR_OR_NO"
                      : joiner(name.back())  ? "COMMON_LABEL_VALIDATE_LAST_CHAR_OR_NO"
                                             : "COMMON_LABEL_VALIDATE_USERNAME_CHAR";
    Say(label, key);
    return matches;
}

bool InputValidator::MatchesEmail(std::string_view email) {
    if (email.front() == '"') {
        // A quoted local part ends at a quote that is not escaped and is followed by the @; any such quote whose
        // domain is sound will do.
        for (size_t i = 2; i + 1 < email.size(); ++i) {
            if (email[i] == '\n') return false;
            if (email[i] == '"' && email[i - 1] != '\\' && email[i + 1] == '@' && ValidDomain(email.substr(i + 2)))
                return true;
        }
        return false;
    }
    size_t at = email.find('@');
    if (at == std::string_view::npos) return false;
    return ValidPlainLocal(email.substr(0, at)) && ValidDomain(email.substr(at + 1));
}

} // namespace hv
