#include "account/login/InputValidator.h"
#include <cctype>

namespace hv {

namespace {

bool IsLocalChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool ValidLocal(std::string_view local) {
    if (local.empty() || local.front() == '.' || local.back() == '.') return false;
    for (size_t i = 0; i < local.size(); ++i) {
        if (!IsLocalChar(local[i])) return false;
        if (local[i] == '.' && i + 1 < local.size() && local[i + 1] == '.') return false;
    }
    return true;
}

bool ValidLabel(std::string_view label) {
    if (label.empty() || label.front() == '-' || label.back() == '-') return false;
    for (char c : label)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
    return true;
}

bool ValidDomain(std::string_view domain) {
    size_t lastDot = domain.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    std::string_view top = domain.substr(lastDot + 1);
    if (top.size() < 2) return false;
    for (char c : top)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    size_t start = 0;
    while (start <= domain.size()) {
        size_t dot = domain.find('.', start);
        std::string_view label = domain.substr(start, dot == std::string_view::npos ? domain.npos : dot - start);
        if (!ValidLabel(label)) return false;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return true;
}

} // namespace

bool InputValidator::IsValidEmail(std::string_view email) {
    size_t at = email.find('@');
    if (at == std::string_view::npos || email.find('@', at + 1) != std::string_view::npos) return false;
    return ValidLocal(email.substr(0, at)) && ValidDomain(email.substr(at + 1));
}

} // namespace hv
