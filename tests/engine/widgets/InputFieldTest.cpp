// Input fields through real taps, keys and typed text: editing, caret, selection, clipboard, content types, focus.
#include "engine/widgets/InputField.h"
#include "WidgetFixture.h"
#include "engine/widgets/Label.h"

namespace hv {
namespace {

// Drives three linked input fields (a plain name, a password and a length-limited e-mail) with
// simulated taps, drags, keys and typed text, then checks their text, caret, selection and focus.
// The set-up builds the fields afresh for each test and hooks recorders to the name field alone,
// so value changes, submits and ends of editing in the other two leave no trace. Input goes to
// whichever field has the focus, so a test taps a field before typing. What depends on layout,
// such as a label's place, is read after a frame has run.
class InputFieldTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The fields stand at heights 100, 0 and -100, which gives the Tab tests their order down
        // the screen. Only the first names its `next`, so both ways of finding the following field
        // get used.
        root = Make(R"(<Object size="600 400">
  <Object id="name" size="400 72" pos="0 100"><Image/><InputField textLabel="#nameText" placeholder="#nameHint"
      next="#pass"/>
    <Object id="nameText" anchor="fill" margin="16 0 16 0"><Label align="left middle"/></Object>
    <Object id="nameHint" anchor="fill" margin="16 0 16 0"><Label text="Your name"/></Object>
  </Object>
  <Object id="pass" size="400 72"><Image/><InputField textLabel="#passText" contentType="Password"/>
    <Object id="passText" anchor="fill"><Label/></Object>
  </Object>
  <Object id="mail" size="400 72" pos="0 -100"><Image/><InputField textLabel="#mailText" contentType="Email"
      characterLimit="12"/>
    <Object id="mailText" anchor="fill"><Label/></Object>
  </Object>
</Object>)");
        name = Find<InputField>(root, "name");
        pass = Find<InputField>(root, "pass");
        mail = Find<InputField>(root, "mail");
        name->onValueChanged.Add(
            Callback<std::string>::Function([this](const std::string& s) { changes.push_back(s); }));
        name->onSubmit.Add(Callback<std::string>::Function([this](const std::string& s) { submitted = s; }));
        name->onEndEdit.Add(Callback<std::string>::Function([this](const std::string&) { ++endEdits; }));
    }
    std::string Shown(const char* labelName) { return Find<Label>(root, labelName)->Text(); }

    Ref<Object> root;
    Ref<InputField> name, pass, mail;
    std::vector<std::string> changes;
    std::string submitted;
    int endEdits = 0;
};

TEST_F(InputFieldTest, TapTypeMoveTheCaretAndDelete) {
    EXPECT_TRUE(root->Find("name/nameHint")->ActiveSelf());
    Tap(root->Find("name"));
    ASSERT_TRUE(name->IsFocused());
    Type("Hello");
    Type(" wörld");
    EXPECT_EQ(name->Text(), "Hello wörld");
    EXPECT_EQ(Shown("nameText"), "Hello wörld");
    EXPECT_FALSE(root->Find("name/nameHint")->ActiveSelf());
    // The caret counts characters, not bytes: the text is 11 characters but 12 bytes, as 'ö' takes
    // two. Three steps left put it at 8, just after the 'ö'.
    EXPECT_EQ(name->Caret(), 11u);

    Key("Left");
    Key("Left");
    Key("Left");
    Key("Backspace"); // takes the 'ö' (two bytes, one character)
    EXPECT_EQ(name->Text(), "Hello wrld");
    Key("Home");
    Key("Delete");
    Type("J");
    EXPECT_EQ(name->Text(), "Jello wrld");
    EXPECT_EQ(changes.back(), "Jello wrld");
    EXPECT_EQ(changes.size(), 5u); // each text typed, each deletion
    Key("Up");                     // not a key a field uses: it passes on
    EXPECT_TRUE(name->IsFocused());
}

TEST_F(InputFieldTest, SelectionClipboardAndTheCaretUnderThePointer) {
    Tap(root->Find("name"));
    Type("alpha beta");
    Key("End");
    // The second argument of Key is Shift: four steps from the end, 10 to 6, select "beta".
    for (int i = 0; i < 4; ++i)
        Key("Left", true);
    EXPECT_EQ(name->SelectedText(), "beta");
    Key("C", false, true);
    // Home without Shift drops the selection, so the paste inserts at the start instead of
    // replacing "beta".
    Key("Home");
    Key("V", false, true);
    EXPECT_EQ(name->Text(), "betaalpha beta");
    Key("A", false, true);
    Key("X", false, true);
    EXPECT_EQ(name->Text(), "");
    // Pasting back the whole text shows that the cut replaced the "beta" copied earlier.
    Key("V", false, true);
    EXPECT_EQ(name->Text(), "betaalpha beta");
    Type("!"); // typing replaces a selection
    Key("A", false, true);
    Type("new");
    EXPECT_EQ(name->Text(), "new");

    // A tap on the far left of the text puts the caret at the start; a drag selects.
    Frames(1);
    auto text = root->Find("name/nameText");
    // One unit inside the label's left edge, so the tap still lands on the label but before the
    // first letter.
    Vec2 left = text->CanvasCenter() - Vec2{text->LocalRect().w / 2 - 1, 0};
    Tap(left);
    EXPECT_EQ(name->Caret(), 0u);
    // 200 units run well past three letters, so the selection stops at the end of the text, 3.
    Drag(left, {200, 0}, 4);
    EXPECT_EQ(name->SelectionStart(), 0u);
    EXPECT_EQ(name->SelectionEnd(), 3u);
}

TEST_F(InputFieldTest, PasswordsAreMaskedAndNeverCopied) {
    Tap(root->Find("pass"));
    Type("s3cret");
    EXPECT_EQ(pass->Text(), "s3cret");
    EXPECT_EQ(Shown("passText"), "\u2022\u2022\u2022\u2022\u2022\u2022");
    Key("A", false, true);
    Key("X", false, true); // no cut from a password
    EXPECT_EQ(pass->Text(), "s3cret");
    Tap(root->Find("name"));
    // An empty result here means the refused cut put nothing on the clipboard either; a check of
    // the password field alone would not show that.
    Key("V", false, true);
    EXPECT_EQ(name->Text(), "");
}

TEST_F(InputFieldTest, WithoutAWindowWhatOneEngineCopiedIsNotPastedInTheNext) {
    Tap(root->Find("name"));
    Type("alpha");
    Key("A", false, true);
    Key("C", false, true);
    // Drops the selection, so that the paste appends a second "alpha" rather than replacing the
    // first with itself.
    Key("End");
    Key("V", false, true);
    EXPECT_EQ(name->Text(), "alphaalpha");

    NewEngine(); // the same fields again, in a fresh engine
    Tap(root->Find("name"));
    Key("V", false, true);
    EXPECT_EQ(name->Text(), "");
}

TEST_F(InputFieldTest, EmailFieldsTakeAddressCharactersUpToTheLimit) {
    Tap(root->Find("mail"));
    Type("Ann Lee@example.com\n");
    // Characters the field refuses do not count towards the limit: the space goes first, then
    // "AnnLee" (6), "@" (7) and "examp" (12) fill it.
    EXPECT_EQ(mail->Text(), "AnnLee@examp"); // no spaces or line breaks, twelve characters
    // The field is full, so new text fits only because it replaces the selection.
    Key("A", false, true);
    Type("a@b.it");
    EXPECT_EQ(mail->Text(), "a@b.it");
    // Text set from code is held to the limit too, not just typed text.
    mail->SetText("a very long address that goes on@x.it");
    EXPECT_EQ(mail->Length(), 12u);
}

TEST_F(InputFieldTest, TabEnterEscapeAndTappingElsewhereEndEditing) {
    Tap(root->Find("name"));
    Type("Ann");
    Key("Tab");
    EXPECT_TRUE(pass->IsFocused());
    EXPECT_EQ(endEdits, 1);
    Key("Tab");
    EXPECT_TRUE(mail->IsFocused()); // no `next`: the next field on the screen
    Key("Tab");
    // From the lowest field Tab wraps to the top one, and arriving by Tab selects the whole text.
    // Shift+Tab below wraps the other way.
    EXPECT_TRUE(name->IsFocused());
    EXPECT_EQ(name->SelectedText(), "Ann");
    Key("Tab", true);
    EXPECT_TRUE(mail->IsFocused());

    Tap(root->Find("name"));
    Key("Return");
    EXPECT_EQ(submitted, "Ann");
    EXPECT_FALSE(name->IsFocused());
    // Cleared because it still holds "Ann", which would hide whether the next Return submits.
    submitted.clear();
    name->returnKey = ReturnKeyType::Done; // Enter only leaves the field
    // Tabbing and the first Return have already raised the count, so only the difference is
    // checked.
    int ended = endEdits;
    Tap(root->Find("name"));
    Key("Return");
    EXPECT_EQ(submitted, "");
    EXPECT_FALSE(name->IsFocused());
    EXPECT_EQ(endEdits, ended + 1);

    int backs = 0;
    E().GetUi().onBack.Add(Callback<>::Function([&] { ++backs; }));
    Tap(root->Find("name"));
    Key("Escape"); // the field uses it: not the back key
    EXPECT_FALSE(name->IsFocused());
    EXPECT_EQ(backs, 0);
    Key("Escape");
    EXPECT_EQ(backs, 1);

    Tap(root->Find("name"));
    Tap(Vec2{20, 20}); // outside every field
    EXPECT_FALSE(name->IsFocused());
    name->SetInteractable(false);
    Tap(root->Find("name"));
    EXPECT_FALSE(name->IsFocused());
}

TEST_F(InputFieldTest, LongTextSlidesToKeepTheCaretInView) {
    Tap(root->Find("name"));
    std::string longText(60, 'w'); // far wider than the field
    Type(longText);
    Frames(1);
    auto text = root->Find("name/nameText");
    auto field = root->Find("name");
    // The label itself is moved to slide the text, so the caret's place within the label must go
    // through the label's transform before it can be compared with the field's edges.
    auto caretX = [&] { return text->ToCanvas().Apply({name->PlaceOf(name->Caret()).x, 0}).x; };
    float fieldLeft = field->CanvasCenter().x - 200, fieldRight = field->CanvasCenter().x + 200;
    EXPECT_LE(caretX(), fieldRight);
    EXPECT_GT(caretX(), fieldRight - 40); // the end of the text, at the right edge
    Key("Home");
    Frames(1);
    EXPECT_GE(caretX(), fieldLeft);
    EXPECT_LT(caretX(), fieldLeft + 40);
    // Takes the caret off the start first; after Home the text already stands there, and the check
    // below would prove nothing.
    Key("End");
    Tap(Vec2{20, 20}); // leaving the field shows the start again
    Frames(1);
    // 16 is the label's left margin within the field.
    EXPECT_NEAR(text->CanvasCenter().x - text->LocalRect().w / 2, fieldLeft + 16, 0.5);
}

TEST_F(InputFieldTest, ALabelPlacedAfterTheFieldWasCreatedKeepsThatPlace) {
    // A scene being loaded can create the field before it places the field's label.
    auto field = W().Create("Late", canvas);
    field->SetSize({400, 72});
    // Kept inactive while it is put together, so that on activation the field has its label but
    // the label still has its default place.
    field->SetActive(false);
    auto text = W().Create("LateText", field);
    text->Add<Label>();
    auto input = field->Add<InputField>();
    input->textLabel = text->Get<Label>();
    field->SetActive(true);
    Placement fill;
    fill.anchorMin = {0, 0};
    fill.anchorMax = {1, 1};
    // Stretched to the field less 32 units: 400 - 32 = 368, the width expected below.
    fill.size = {-32, 0};
    text->SetPlacement(fill);
    Frames(1);
    input->SetText("zed@example.com");
    Frames(1);
    EXPECT_NEAR(text->LocalRect().w, 368, 0.5) << "the label keeps the place it was given, not its first one";
    EXPECT_NEAR(text->CanvasCenter().x, field->CanvasCenter().x, 0.5);
}

TEST_F(InputFieldTest, TheCaretBlinksWhileFocused) {
    Tap(root->Find("name"));
    EXPECT_TRUE(name->CaretVisible());
    // Frames for one blink at 60 a second; the cast rounds down, and the extra frame carries the
    // time past the switch.
    Frames(static_cast<int>(InputField::kBlinkSeconds * 60) + 1);
    EXPECT_FALSE(name->CaretVisible());
    Type("x"); // typing shows it again
    EXPECT_TRUE(name->CaretVisible());
    EXPECT_TRUE(E().GetUi().Draw(true));
}

} // namespace
} // namespace hv
