/*
 * Each static check takes the raw text, ends in Reject or Accept, and so hands back both a verdict
 * and a message, empty on success. OnValueSubmit picks the check by input type, then updates the
 * event, mValue and the label from its outcome. The return key, SetValue and the reading Value()
 * all lead there, so it is the one place that raises the event. The pattern helpers above the
 * checks work on trimmed text, while the event and mValue carry the text as typed.
 */
#include "ui/controls/UIInputValidator.h"
#include "app/core/ComponentExt.h"
#include "app/core/GorvikUtils.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Texts.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include <regex>

namespace hv {

void UIInputValidator::Describe(Class<UIInputValidator>& c) {
    c.Field("inputType", &UIInputValidator::_InputType);
    c.Field("inputField", &UIInputValidator::_InputField);
    c.Field("errorLabel", &UIInputValidator::_ErrorTextLabel);
    c.Field("minLength", &UIInputValidator::_Minlenghth);
    c.Field("onInputValidated", &UIInputValidator::_OnInputValidated);
    c.Method("OnValueSubmit", &UIInputValidator::OnValueSubmit);
    c.Method("Clear", &UIInputValidator::Clear);
}
HV_COMPONENT(UIInputValidator);

namespace {

const Color kErrorColour{253 / 255.f, 68 / 255.f, 30 / 255.f, 1};

// Strips the six ASCII blanks from both ends: for " ab " a is 1 and b is 2, so two characters from
// index 1 are kept.
std::string Trimmed(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n\v\f");
    // Empty or all-blank text has no first character to start from; substr would throw if given
    // npos.
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n\v\f");
    return s.substr(a, b - a + 1);
}

std::string Message(std::string_view key) {
    auto& texts = Engine::Get().GetTexts();
    // A missing key is only logged; whatever Get returns for it still becomes the message.
    if (!texts.Has(key)) LogWarning("ui", "no text for '{}'", key);
    return texts.Get(key);
}

// Written as ranges so that the answer depends on no locale and holds for negative char values
// too.
bool AsciiAlnum(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// Letters and digits of any script (bytes of UTF-8 sequences count) and the underscore.
bool Word(char c) { return AsciiAlnum(c) || c == '_' || static_cast<unsigned char>(c) >= 0x80; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

bool UserNamePattern(const std::string& s) {
    // Runs of ASCII letters and digits joined by single separators: "a.b-c" matches, while "a..b",
    // "_a" and "a-" do not. Being static, the pattern is compiled once, on the first call.
    static const std::regex pattern("^[a-zA-Z0-9]+(?:[.+_-][A-Za-z0-9]+)*$");
    return std::regex_match(s, pattern);
}

// Both ends must be ASCII letters or digits; what lies between may also be a special, a non-ASCII
// byte or a lone dot. So "a.b" passes and "a..b" fails at the first dot.
bool UnquotedLocal(std::string_view l) {
    if (l.empty() || !AsciiAlnum(l.front()) || !AsciiAlnum(l.back())) return false;
    static constexpr std::string_view kSpecials = "-!#$%&'*+/=?^`{}|~";
    for (size_t i = 1; i < l.size(); ++i) {
        char c = l[i];
        if (c == '.') {
            if (i + 1 < l.size() && l[i + 1] == '.') return false;
            continue;
        }
        if (!Word(c) && kSpecials.find(c) == std::string_view::npos) return false;
    }
    return true;
}

// Accepts four dot-separated groups of one to three digits inside square brackets, walking the
// text with `at` and counting digits in `n`.
bool BracketedAddress(std::string_view d) {
    if (d.size() < 2 || d.front() != '[' || d.back() != ']') return false;
    d = d.substr(1, d.size() - 2);
    int groups = 0;
    size_t at = 0;
    while (true) {
        size_t n = 0;
        while (at + n < d.size() && Digit(d[at + n]))
            ++n;
        if (n < 1 || n > 3) return false;
        ++groups;
        at += n;
        if (at == d.size()) return groups == 4;
        // A dot after the fourth group is refused here; a dot that ends the text earlier leaves n
        // at 0 in the next round and fails there.
        if (d[at] != '.' || groups == 4) return false;
        ++at;
    }
}

// Checks the part after the last dot first (2 to 24 characters, ASCII letters, digits and
// hyphens), then each label before it.
bool NamedDomain(std::string_view d) {
    size_t lastDot = d.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    std::string_view last = d.substr(lastDot + 1);
    if (last.size() < 2 || last.size() > 24 || !AsciiAlnum(last.front()) || !AsciiAlnum(last.back())) return false;
    for (char c : last)
        if (!AsciiAlnum(c) && c != '-') return false;
    // The closing dot stays in, so every find below succeeds: "mail.site.org" gives "mail.site.",
    // whose labels end at 4 and 9, and start then reaches 10 and stops the loop.
    std::string_view labels = d.substr(0, lastDot + 1);
    size_t start = 0;
    while (start < labels.size()) {
        size_t dot = labels.find('.', start);
        std::string_view label = labels.substr(start, dot - start);
        // Two dots in a row, or one at the front, give an empty label; that test must come before
        // front().
        if (label.empty() || !AsciiAlnum(label.front())) return false;
        for (char c : label)
            if (!Word(c) && c != '-') return false;
        start = dot + 1;
    }
    return true;
}

// An empty domain goes to NamedDomain, which finds no dot and refuses it.
bool Domain(std::string_view d) { return !d.empty() && d.front() == '[' ? BracketedAddress(d) : NamedDomain(d); }

// The address pattern, written out: a quoted or plain local part, "@", and a bracketed address or named domain.
bool EmailPattern(std::string_view s) {
    if (!s.empty() && s.front() == '"') {
        // `i` is the candidate closing quote. Starting at 2 demands at least one character between
        // the quotes, and the upper bound leaves room to read the "@" after it.
        for (size_t i = 2; i + 1 < s.size(); ++i) {
            if (s[i - 1] == '\n') return false; // a quoted part holds no line break
            // A quote after a backslash does not close the part, and a candidate whose domain
            // fails only moves the search on to a later one.
            if (s[i] == '"' && s[i + 1] == '@' && s[i - 1] != '\\' && Domain(s.substr(i + 2))) return true;
        }
        return false;
    }
    // The split is at the first "@"; a second one falls into the domain, where neither form allows
    // it.
    size_t at = s.find('@');
    return at != std::string_view::npos && UnquotedLocal(s.substr(0, at)) && Domain(s.substr(at + 1));
}

bool Reject(std::string& errorTxt, std::string_view key) {
    errorTxt = Message(key);
    return false;
}
bool Accept(std::string& errorTxt) {
    errorTxt.clear();
    return true;
}

} // namespace

bool UIInputValidator::IsValidEmail(const std::string& inputTxt) {
    return !inputTxt.empty() && EmailPattern(Trimmed(inputTxt));
}

bool UIInputValidator::IsValidEmail(const std::string& inputTxt, std::string& errorTxt) {
    // Emptiness is tested before trimming, here and in the other checks, so text of blanks only
    // gets the "invalid" message instead of the "enter a value" one.
    if (inputTxt.empty()) return Reject(errorTxt, "COMMON_MESSAGE_ENTER_EMAIL");
    if (!EmailPattern(Trimmed(inputTxt))) return Reject(errorTxt, "COMMON_ERROR_INVALID_EMAIL");
    return Accept(errorTxt);
}

bool UIInputValidator::IsValidUserName(const std::string& inputTxt, std::string& errorTxt, int minlenghth) {
    if (inputTxt.empty()) return Reject(errorTxt, "COMMON_LABEL_VALIDATE_USERNAME_ISNULL");
    std::string t = Trimmed(inputTxt);
    // The pattern lets only ASCII through, so the byte count equals the character count.
    // Separators count too: "ab.cd1" just meets a minimum of 6.
    if (!UserNamePattern(t) || static_cast<int>(t.size()) < minlenghth)
        return Reject(errorTxt, "COMMON_LABEL_INVALID_USERNAME");
    return Accept(errorTxt);
}

// Applies the same pattern and length rule as the user name, with messages of its own.
bool UIInputValidator::IsValidCampaignCode(const std::string& inputTxt, std::string& errorTxt, int minlenghth) {
    if (inputTxt.empty()) return Reject(errorTxt, "WXB_GORVIK_SIGNUP__FREECHIPS_PROMO_CODE_VALIDATE");
    std::string t = Trimmed(inputTxt);
    if (!UserNamePattern(t) || static_cast<int>(t.size()) < minlenghth)
        return Reject(errorTxt, "WXB_GORVIK_SIGNUP__FREECHIPS_PROMO_CODE_INVALID");
    return Accept(errorTxt);
}

bool UIInputValidator::IsValidPassword(const std::string& inputTxt, std::string& errorTxt, int minlenghth) {
    if (inputTxt.empty()) return Reject(errorTxt, "COMMON_LABEL_VALIDATE_PWD");
    // The order of tests decides the message: with a minimum of 6, "abc" fails on length, "123456"
    // on the missing letter and "abcdef" on the missing digit. Length is in bytes, and only ASCII
    // letters count as letters.
    if (static_cast<int>(Trimmed(inputTxt).size()) < minlenghth)
        return Reject(errorTxt, "COMMON_LABEL_INVALID_PASSWORD");
    auto has = [&](auto pred) { return std::any_of(inputTxt.begin(), inputTxt.end(), pred); };
    if (!has([](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }))
        return Reject(errorTxt, "INVALID_PASSWORD_ATLEAST_ONE_CHAR");
    if (!has(Digit)) return Reject(errorTxt, "INVALID_PASSWORD_ATLEAST_ONE_NUM");
    return Accept(errorTxt);
}

bool UIInputValidator::IsValidPhoneNumber(const std::string& inputTxt, std::string& errorTxt, int) {
    if (inputTxt.empty()) return Reject(errorTxt, "COMMON_LABEL_VALIDATE_VALIDATE_WITHDRAW_PHONNO");
    // Searched for, not matched whole, so blanks around the number need no trimming: "(123)
    // 456-7890" is found as 3, 3 and 4 digits. That fixed count is why the length argument has no
    // name.
    static const std::regex pattern(R"(\(?([0-9]{3})\)?[-. ]?([0-9]{3})[-. ]?([0-9]{4}))");
    if (!std::regex_search(inputTxt, pattern)) return Reject(errorTxt, "COMMON_LABEL_VALIDATE_WITHDRAW_PHONENO_LENGTH");
    return Accept(errorTxt);
}

bool UIInputValidator::IsValidZipCode(const std::string& inputTxt, std::string& errorTxt, int minlenghth) {
    if (inputTxt.empty()) return Reject(errorTxt, "PIN_ZIP_ENTER_VALUE");
    if (static_cast<int>(Trimmed(inputTxt).size()) < minlenghth) return Reject(errorTxt, "PIN_ZIP_ENTER_VALID_VALUE");
    return Accept(errorTxt);
}

void UIInputValidator::OnFirstFrame() {
    // Returning this early also leaves the label's text and colour untouched.
    if (_InputType == InputType::DOBField) return;
    if (_InputField) {
        _InputField->returnKey = ReturnKeyType::Submit; // the return key validates
        ComponentExt::AttachTo(Callback<std::string>::Bind(this, &UIInputValidator::OnSubmitted),
                               &_InputField->onSubmit);
    }
    if (_ErrorTextLabel) {
        _ErrorTextLabel->SetText("");
        _ErrorTextLabel->SetColor(kErrorColour);
    }
}

void UIInputValidator::OnValueSubmit() {
    // Cleared first because the default branch below runs no check that would overwrite an earlier
    // message.
    errorText.clear();
    std::string text = _InputField ? _InputField->Text() : std::string();
    bool ok = false;
    switch (_InputType) {
    case InputType::UserNameField:
        ok = IsValidUserName(text, errorText, _Minlenghth);
        break;
    case InputType::PasswordField:
        ok = IsValidPassword(text, errorText, _Minlenghth);
        break;
    case InputType::EmailField:
        ok = IsValidEmail(text, errorText);
        break;
    case InputType::PhoneField:
        ok = IsValidPhoneNumber(text, errorText, _Minlenghth);
        break;
    case InputType::ZipCode:
        ok = IsValidZipCode(text, errorText, _Minlenghth);
        break;
    case InputType::UserName_EmailField:
        // When the e-mail check passes, the second is skipped. Otherwise the user name check
        // overwrites the message: "bob123" first gets the e-mail error, then is accepted and the
        // error cleared.
        ok = IsValidEmail(text, errorText) || IsValidUserName(text, errorText, _Minlenghth);
        break;
    case InputType::CouponField:
        ok = IsValidCampaignCode(text, errorText, _Minlenghth);
        break;
    default:
        // Untested types leave without an event and keep mValue as it was.
        if (_ErrorTextLabel) _ErrorTextLabel->SetText("");
        return;
    }
    if (ok) {
        // The event is invoked before mValue is stored and before the label is refreshed.
        _OnInputValidated.Invoke(text);
        mValue = text;
    } else {
        mValue.reset();
    }
    // After success errorText is empty, so this also removes an earlier error.
    if (_ErrorTextLabel) _ErrorTextLabel->SetText(errorText);
}

std::optional<std::string> UIInputValidator::Value() {
    OnValueSubmit();
    return mValue;
}

void UIInputValidator::Value(const std::string& value) {
    if (!_InputField) {
        // Validation reads its text from the field, so without one the value is stored directly,
        // with no check and no event.
        mValue = value;
        return;
    }
    SetValue(value);
}

void UIInputValidator::SetValue(const std::string& value) {
    if (_InputField) _InputField->SetText(value);
    OnValueSubmit();
}

// Needs both the field and the label, and itself changes neither mValue nor errorText.
void UIInputValidator::Clear() {
    if (!_InputField || !_ErrorTextLabel) return;
    _InputField->SetText("");
    _ErrorTextLabel->SetText("");
}

// Changes the label alone: ErrorText() does not report this text, and the next validation replaces
// it.
void UIInputValidator::SerCustomError(const std::string& text) {
    if (_ErrorTextLabel) _ErrorTextLabel->SetText(text);
}

} // namespace hv
