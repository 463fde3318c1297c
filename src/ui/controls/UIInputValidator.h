#pragma once
// Checks an input field's text against one rule (user name, password, e-mail, phone, zip code, user name or e-mail,
// coupon code), shows a localised error under it, keeps the last accepted text and raises an event with it.
//
// Contract:
// - Value() validates again on every read (refreshing the label and raising the event when the text is valid) and
//   returns the accepted text as typed, untrimmed, or nothing when rejected.
// - Lengths are checked on the trimmed text. A date-of-birth validator hooks nothing and tests nothing.
#include "base/EnumNames.h"
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Registry.h"
#include <optional>
#include <string>

namespace hv {

class InputField;
class Label;

enum class InputType : int32_t {
    UserNameField = 0,
    PasswordField = 1,
    EmailField = 2,
    PhoneField = 3,
    ZipCode = 4,
    DOBField = 5,
    UserName_EmailField = 6,
    CouponField = 7,
};
HV_ENUM_NAMES(InputType, UserNameField, PasswordField, EmailField, PhoneField, ZipCode, DOBField, UserName_EmailField,
              CouponField)
template <> struct EnumFieldNames<InputType> {
    static std::optional<InputType> Parse(std::string_view t) { return hv::Parse<InputType>(t); }
};

/// The validator's event: the accepted text.
using UiValidatedInput = Event<std::string>;

class UIInputValidator : public Component {
public:
    static void Describe(Class<UIInputValidator>& c);

    InputType _InputType = InputType::UserNameField;
    Ref<InputField> _InputField;
    Ref<Label> _ErrorTextLabel;
    int _Minlenghth = 6;
    UiValidatedInput _OnInputValidated;

    /// Validates now, then gives the accepted text (nothing when rejected).
    std::optional<std::string> Value();
    /// Puts the text into the field and validates it; without a field only keeps it as the value.
    void Value(const std::string& value);
    /// Puts the text into the field (when there is one) and validates it.
    void SetValue(const std::string& value);
    virtual void Clear();
    void SerCustomError(const std::string& text);
    void OnValueSubmit();
    const std::string& ErrorText() const { return errorText; }

    static bool IsValidEmail(const std::string& inputTxt);
    static bool IsValidUserName(const std::string& inputTxt, std::string& errorTxt, int minlenghth);
    static bool IsValidPassword(const std::string& inputTxt, std::string& errorTxt, int minlenghth);
    static bool IsValidPhoneNumber(const std::string& inputTxt, std::string& errorTxt, int minlenghth);
    static bool IsValidZipCode(const std::string& inputTxt, std::string& errorTxt, int minlenghth);
    static bool IsValidCampaignCode(const std::string& inputTxt, std::string& errorTxt, int minlenghth);
    static bool IsValidEmail(const std::string& inputTxt, std::string& errorTxt);

    void OnFirstFrame() override;
    ~UIInputValidator() override = default;

private:
    void OnSubmitted(const std::string&) { OnValueSubmit(); }
    std::optional<std::string> mValue;
    std::string errorText;
};

} // namespace hv
