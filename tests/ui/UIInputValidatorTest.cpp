// Input validation: each rule's accepted and rejected texts (a table), the messages it shows, the untrimmed value it
// keeps, the event on every read, submit by the return key, and the date-of-birth validator that does nothing.
#include "ui/controls/UIInputValidator.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"

namespace hv {
namespace {

// Puts a validator, an input field and an error label on one small screen and checks what comes
// back for a given text. MakeValidator writes the rule's type and any extra field attributes into
// the template and keeps the new screen in root, which Error reads, so Error tells about the
// screen made last. Text goes in through SetValue, Value(text) or key presses. The outcome shows
// in the optional that Value() returns, in the label and in the validation event.
class UIInputValidatorTest : public test::WidgetTest {
protected:
    // The type is pasted into the attribute as it stands, so a number such as "0" and a name such
    // as "UserNameField" both work. Each call overwrites root, so after a second call the first
    // screen can't be reached through it.
    Ref<UIInputValidator> MakeValidator(const char* type, const char* field = "") {
        root = Make(std::string(R"(<Object size="500 160">
  <UIInputValidator inputType=")") +
                    type + R"(" inputField="#field" errorLabel="#error"/>
  <Object id="field" anchor="top" size="460 60"><Image/><InputField )" +
                    field + R"(/></Object>
  <Object id="error" anchor="bottom" size="460 40"><Label/></Object>
</Object>)");
        return root->Get<UIInputValidator>();
    }
    std::string Error() { return Find<Label>(root, "error")->Text(); }
    // Expected messages are looked up by key in the text table, so the checks hold whatever
    // wording the table gives.
    std::string Msg(const char* key) { return E().GetTexts().Get(key); }
    Ref<Object> root;
};

TEST_F(UIInputValidatorTest, EachRuleAcceptsAndRejectsAsItShould) {
    struct Case {
        const char* type;
        const char* text;
        const char* error; // nullptr = accepted
    };
    // Some rows explain each other. For type 1, " abc12 " is refused and "ab c 12" accepted though
    // both have seven characters: spaces at the ends don't count towards the length, inner ones
    // do. Type 3 finds a number among other words. Type 6 takes an address or a user name, so
    // "an@na", which is neither, gets the user name message.
    const Case cases[] = {
        {"0", "  abc.def  ", nullptr},
        {"0", "ab..cdef", "COMMON_LABEL_INVALID_USERNAME"},
        {"0", ".abcdef", "COMMON_LABEL_INVALID_USERNAME"},
        {"0", "abcdef.", "COMMON_LABEL_INVALID_USERNAME"},
        {"0", "abc def", "COMMON_LABEL_INVALID_USERNAME"},
        {"0", "ab_cd-ef", nullptr},
        {"0", "ab.c", "COMMON_LABEL_INVALID_USERNAME"},
        {"0", "", "COMMON_LABEL_VALIDATE_USERNAME_ISNULL"},
        {"1", "abcdefg", "INVALID_PASSWORD_ATLEAST_ONE_NUM"},
        {"1", "1234567", "INVALID_PASSWORD_ATLEAST_ONE_CHAR"},
        {"1", "abc12", "COMMON_LABEL_INVALID_PASSWORD"},
        {"1", " abc12 ", "COMMON_LABEL_INVALID_PASSWORD"},
        {"1", "ab c 12", nullptr},
        {"1", "", "COMMON_LABEL_VALIDATE_PWD"},
        {"2", "anna@example.c", "COMMON_ERROR_INVALID_EMAIL"},
        {"2", "an..na@example.com", "COMMON_ERROR_INVALID_EMAIL"},
        {"2", "anna.@example.com", "COMMON_ERROR_INVALID_EMAIL"},
        {"2", "anna@[192.168.0.1]", nullptr},
        {"2", "\"anna b\"@example.com", nullptr},
        {"2", "anna.b+x@mail.example.co", nullptr},
        {"2", "anna@example", "COMMON_ERROR_INVALID_EMAIL"},
        {"2", "", "COMMON_MESSAGE_ENTER_EMAIL"},
        {"3", "555.123.4567", nullptr},
        {"3", "(555) 123-4567", nullptr},
        {"3", "5551234567", nullptr},
        {"3", "555-1234", "COMMON_LABEL_VALIDATE_WITHDRAW_PHONENO_LENGTH"},
        {"3", "call me on 555 123 4567 please", nullptr},
        {"4", "12345", "PIN_ZIP_ENTER_VALID_VALUE"},
        {"4", "AB 12C", nullptr},
        {"6", "anna@example.com", nullptr},
        {"6", "an@na", "COMMON_LABEL_INVALID_USERNAME"},
        {"6", "annabel", nullptr},
        {"7", "WELCOME50", nullptr},
        {"7", "WEL", "WXB_GORVIK_SIGNUP__FREECHIPS_PROMO_CODE_INVALID"},
    };
    for (auto& c : cases) {
        auto v = MakeValidator(c.type);
        v->SetValue(c.text);
        auto value = v->Value();
        if (!c.error) {
            // Compared with the text as given: "  abc.def  " passes the rule and comes back with
            // its spaces.
            EXPECT_EQ(value, std::optional<std::string>(c.text)) << c.type << " '" << c.text << "'";
            EXPECT_EQ(Error(), "");
        } else {
            EXPECT_FALSE(value) << c.type << " '" << c.text << "'";
            EXPECT_EQ(Error(), Msg(c.error)) << c.type << " '" << c.text << "'";
        }
        // Each row builds objects with the same ids, so the old screen goes before the next one is
        // made.
        DestroyNow(root);
    }
    EXPECT_FALSE(UIInputValidator::IsValidEmail(""));
    EXPECT_TRUE(UIInputValidator::IsValidEmail("  anna@example.com "));
}

TEST_F(UIInputValidatorTest, ReadsRaiseTheEventTheReturnKeySubmitsAndClearKeepsTheValue) {
    auto v = MakeValidator("UserNameField", R"(returnKey="Done")"); // the validator makes the return key submit
    std::vector<std::string> validated;
    v->_OnInputValidated.Add(Callback<std::string>::Function([&](const std::string& s) { validated.push_back(s); }));
    Tap(root->Find("field"));
    Type("player.one");
    Key("Return");
    Frames(1);
    // Ten typed characters and the return key give one entry, so typing alone raises nothing. The
    // two direct reads below add one each, which makes three.
    EXPECT_EQ(validated, (std::vector<std::string>{"player.one"}));
    v->Value();
    v->Value();
    EXPECT_EQ(validated.size(), 3u);
    v->Clear();
    EXPECT_EQ(Find<InputField>(root, "field")->Text(), "");
    EXPECT_EQ(Error(), "");
    EXPECT_FALSE(v->Value()); // the empty field now
    EXPECT_EQ(Error(), Msg("COMMON_LABEL_VALIDATE_USERNAME_ISNULL"));
    // Shows a text of the caller's own in the label, without testing the field, which is still
    // empty here.
    v->SerCustomError("Taken");
    EXPECT_EQ(Error(), "Taken");
}

// With this type the return key neither tests nor touches the label, so "old" survives it.
// SetValue still empties the label, and reading gives no value even with a full date in the field.
TEST_F(UIInputValidatorTest, ADateOfBirthValidatorHooksAndTestsNothing) {
    auto v = MakeValidator("DOBField", R"(returnKey="Done")");
    Find<Label>(root, "error")->SetText("old");
    Tap(root->Find("field"));
    Type("x");
    Key("Return");
    Frames(1);
    EXPECT_EQ(Error(), "old");
    EXPECT_EQ(Find<InputField>(root, "field")->returnKey, ReturnKeyType::Done); // left as the template set it
    v->SetValue("12/12/1990");
    EXPECT_EQ(Error(), "");
    EXPECT_FALSE(v->Value());
}

TEST_F(UIInputValidatorTest, WritingTheValueWithoutAFieldOnlyKeepsIt) {
    root = Make(R"(<Object><UIInputValidator inputType="EmailField"/></Object>)");
    auto v = root->Get<UIInputValidator>();
    std::vector<std::string> validated;
    v->_OnInputValidated.Add(Callback<std::string>::Function([&](const std::string& s) { validated.push_back(s); }));
    v->Value(std::string("not an address"));
    Frames(1);
    EXPECT_TRUE(validated.empty()); // kept, not tested
    v->SetValue("a@b.com");         // the same through SetValue tests the (missing) field's empty text
    EXPECT_TRUE(validated.empty());
    EXPECT_EQ(v->ErrorText(), Msg("COMMON_MESSAGE_ENTER_EMAIL"));

    // With a field the same write goes into the field, and the read takes it from there, tests it
    // and returns it.
    auto withField = MakeValidator("EmailField");
    withField->Value(std::string("a@b.com"));
    EXPECT_EQ(Find<InputField>(root, "field")->Text(), "a@b.com");
    EXPECT_EQ(withField->Value(), std::optional<std::string>("a@b.com"));
}

} // namespace
} // namespace hv
