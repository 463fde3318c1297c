#include "account/login/InputValidator.h"
#include <cctype>

namespace hv {

namespace {

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }
bool IsWord(char c) { return IsAlnum(c) || c == '_'; }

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
        if (!IsWord(c) && kSpecials.find(c) == std::string_view::npos) return false;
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
        for (char c : label)
            if (!IsWord(c) && c != '-') return false;
        start = dot + 1;
    }
    return true;
}

bool ValidDomain(std::string_view domain) {
    return !domain.empty() && domain.front() == '[' ? ValidAddressLiteral(domain) : ValidHostName(domain);
}

std::string_view Trimmed(std::string_view text) {
    size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

} // namespace

bool InputValidator::IsValidEmail(std::string_view typed) {
    std::string_view email = Trimmed(typed);
    if (email.empty()) return false;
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
