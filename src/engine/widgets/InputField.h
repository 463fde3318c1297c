#pragma once
/// A one-line text field: tap to focus, type, move the caret, select (shift with arrows, drag, Ctrl+A), copy, cut
/// and paste, Tab to the next field, Enter to submit, Escape to leave it.
///
/// Contract:
/// - `text` is what was typed; `textLabel` shows it (bullets for Password) and `placeholder` shows while it is empty.
/// - Standard and Password take any printable text; Email takes the characters of an address, no spaces.
///   `characterLimit` > 0 caps the length in characters; pasted text is cut to fit.
/// - onValueChanged fires on every change, also from SetText; onEndEdit when focus leaves. Enter leaves the field,
///   and with the Submit return key (the default) raises onSubmit first; with Done it only leaves.
/// - Password text is never copied or cut to the clipboard.
/// - Text longer than the field slides sideways so that the caret stays in view (put a Clip on the field).
#include "engine/Ui.h"
#include "engine/widgets/Selectable.h"

namespace hv {

class Label;

enum class ContentType : uint8_t { Standard, Password, Email };
HV_ENUM_NAMES(ContentType, Standard, Password, Email)

/// What the return key does in a field.
enum class ReturnKeyType : uint8_t { Submit, Done };
HV_ENUM_NAMES(ReturnKeyType, Submit, Done)

class InputField : public Selectable, public IKeyHandler {
public:
    static constexpr double kBlinkSeconds = 0.5;
    static void Describe(Class<InputField>& c);

    std::string text;
    Ref<Label> textLabel;
    Ref<Label> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    ReturnKeyType returnKey = ReturnKeyType::Submit;
    Color caretColor = Color::Rgb(0xFFFFFF);
    Color selectionColor = Color::Rgb(0x7A5CFF, 0.55f);
    Ref<InputField> next; // Tab goes here; else to the next field on the screen
    Event<std::string> onValueChanged;
    Event<std::string> onSubmit;
    Event<std::string> onEndEdit;

    const std::string& Text() const { return text; }
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    bool IsFocused() const;
    void Focus();
    void Unfocus();

    // Caret and selection, in characters.
    size_t Caret() const { return mCaret; }
    size_t SelectionStart() const { return std::min(mCaret, mAnchor); }
    size_t SelectionEnd() const { return std::max(mCaret, mAnchor); }
    std::string SelectedText() const;
    void Select(size_t from, size_t to);
    void SelectAll() { Select(0, Length()); }
    size_t Length() const;
    bool CaretVisible() const { return IsFocused() && mBlinkOn; }
    /// What the label shows: the text, or bullets for a password.
    std::string Shown() const;

    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerDown(const PointerEvent& e) override;
    bool OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    bool OnKey(const InputEvent& e) override;
    void OnText(const std::string& typed) override;
    void OnFocusLost() override;

    /// The character index nearest to a canvas point, and the caret's place in the label's space (x, bottom, top).
    size_t IndexAt(Vec2 canvasPoint) const;
    struct CaretPlace {
        float x = 0, bottom = 0, top = 0;
    };
    CaretPlace PlaceOf(size_t index) const;

private:
    Task Blink();
    void Insert(const std::string& typed);
    void DeleteSelection();
    void Erase(size_t from, size_t to);
    void Changed(bool notify);
    void MoveCaret(size_t to, bool extend);
    std::string Filter(const std::string& typed) const;
    void FocusNext(bool backwards);
    void Show();
    void KeepCaretInView();
    std::string Clipboard() const;
    void SetClipboard(const std::string& s) const;

    size_t mCaret = 0, mAnchor = 0;
    Placement mLabelPlace; // the text label as the template placed it
    float mScroll = 0;     // how far the text has slid left, in units
    bool mBlinkOn = true;
};

} // namespace hv
