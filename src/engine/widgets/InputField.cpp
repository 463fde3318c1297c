/*
 * Edits one line of text from keys, typed text and pointer events, keeping a caret and an anchor
 * that are counted in characters, not bytes; the selection is what lies between them. Typed and
 * pasted text passes through Insert, which filters it, replaces the selection and ends in Changed,
 * where the label is refreshed before listeners hear of the edit. Caret moves and refreshes run
 * KeepCaretInView, which slides the label by changing its placement. PlaceOf maps an index to
 * label space and IndexAt searches it for the reverse. Focus itself is held by the Ui, so
 * IsFocused asks there.
 */
#include "engine/widgets/InputField.h"
#include "base/Text.h"
#include "engine/Engine.h"
#include "engine/draw/TextRenderer.h"
#include "engine/platform/Window.h"
#include "engine/widgets/DrawServices.h"
#include "engine/widgets/Geometry.h"
#include "engine/widgets/InputCaret.h"
#include "engine/widgets/Label.h"
#include <algorithm>

namespace hv {

namespace {
constexpr char32_t kBullet = 0x2022;
constexpr std::u32string_view kEmailSymbols = U".@_-+!#$%&'*/=?^`{|}~";

// The share of the spare room that goes before the text: with 60 units spare, Left puts none
// there, Center 30 and the remaining case all 60.
float AlignShare(TextAlign a) { return a == TextAlign::Left ? 0.f : a == TextAlign::Center ? 0.5f : 1.f; }
float AlignShare(TextVAlign a) { return a == TextVAlign::Top ? 0.f : a == TextVAlign::Middle ? 0.5f : 1.f; }

// Refuses control characters, line breaks and tabs among them, so a pasted "a", newline, "b"
// arrives as "ab" and stays on one line.
bool Printable(char32_t c) { return c >= 0x20 && c != 0x7F; }
bool EmailCharacter(char32_t c) {
    if (c < 0x80 && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return true;
    if (c >= 0x80) return Printable(c) && !IsWhiteSpace(c); // international addresses
    return kEmailSymbols.find(c) != std::u32string_view::npos;
}
} // namespace

void InputField::Describe(Class<InputField>& c) {
    c.Extends<Selectable>();
    c.Field("text", &InputField::text);
    c.Field("textLabel", &InputField::textLabel);
    c.Field("placeholder", &InputField::placeholder);
    c.Field("contentType", &InputField::contentType);
    c.Field("characterLimit", &InputField::characterLimit);
    c.Field("returnKey", &InputField::returnKey);
    c.Field("caretColor", &InputField::caretColor);
    c.Field("selectionColor", &InputField::selectionColor);
    c.Field("next", &InputField::next);
    c.Field("onValueChanged", &InputField::onValueChanged);
    c.Field("onSubmit", &InputField::onSubmit);
    c.Field("onEndEdit", &InputField::onEndEdit);
    c.Method("SetText", &InputField::SetText);
    c.Method("Focus", &InputField::Focus);
}

void InputField::OnCreated() {
    Selectable::OnCreated();
    if (textLabel) {
        textLabel->markup = false; // what the player types is shown as typed
        textLabel->wrap = false;
        auto caret = textLabel->Obj().Add<InputCaret>();
        caret->field = this;
    }
    // Both ends start behind the last character: nothing is selected, and typing appends to the
    // text the field was created with.
    mCaret = mAnchor = Length();
    Show();
}

// A scene being loaded may place the label after the field is created: its placement is read once the whole
// screen stands.
void InputField::OnFirstFrame() {
    if (!textLabel) return;
    mLabelPlace = textLabel->Obj().Place();
    mLabelPlaceKnown = true;
    KeepCaretInView();
}

void InputField::OnDisabled() {
    Unfocus();
    Selectable::OnDisabled();
}

size_t InputField::Length() const { return CharacterCount(text); }

std::string InputField::Shown() const {
    if (contentType != ContentType::Password) return text;
    // One bullet per character, not per byte, so an index into the text is also an index into what
    // the label shows. KeepCaretInView and PlaceOf depend on that.
    return EncodeUtf8(std::u32string(Length(), kBullet));
}

void InputField::Show() {
    if (textLabel) textLabel->SetText(Shown());
    if (placeholder) placeholder->Obj().SetActive(text.empty());
    KeepCaretInView();
    geometry::MarkDirty();
}

// Works from the remembered placement each time, not from the label's current one, so the widening
// and the slide never add up over repeated calls. Before that placement is known it does nothing.
void InputField::KeepCaretInView() {
    if (!textLabel || !mLabelPlaceKnown) return;
    Object& o = textLabel->Obj();
    Placement p = mLabelPlace;
    Rect box = geometry::RectOf(mLabelPlace, Obj().LocalRect());
    TextStyle style = textLabel->Style();
    std::string shown = Shown();
    float width = DrawServices::Measure(shown, style).x + InputCaret::kCaretWidth;
    if (width <= box.w || box.w <= 0) {
        mScroll = 0;
    } else {
        // The slide changes only as far as needed to bring the caret inside the box. With a box of
        // 100, a caret at 150 and no slide yet, the clamp to 52..150 gives 52; a caret that is
        // already in view leaves the slide alone.
        float caretX = DrawServices::Measure(CutToCharacters(shown, mCaret), style).x;
        if (IsFocused())
            mScroll = std::clamp(mScroll, caretX - box.w + InputCaret::kCaretWidth, caretX);
        else
            mScroll = 0; // at rest a field shows the start of its text
        // No slide past the end of the text: a width of 202 in a box of 100 allows 102 at most.
        // This also pulls the text back after characters were deleted.
        mScroll = std::clamp(mScroll, 0.f, width - box.w);
        float grow = width - box.w;
        // The label grows to hold the whole line. Growth spreads around the pivot, hence the
        // correction: growing by 102 at pivot 0.5 with a slide of 52 moves the position by 51 - 52
        // = -1.
        p.size.x += grow;
        p.position.x += grow * p.pivot.x - mScroll; // the left edge stays, less the slide
    }
    Placement now = o.Place();
    if (now.size == p.size && now.position == p.position && now.anchorMin == p.anchorMin &&
        now.anchorMax == p.anchorMax)
        return;
    o.SetPlacement(p);
}

bool InputField::IsFocused() const {
    return Engine::Exists() && Engine::Get().GetUi().Focus().Get() == static_cast<const Component*>(this);
}

// Does nothing on a field that already has focus, so a second tap does not restart the blinking.
// The old blink task is stopped before the new one starts, since two would toggle the same flag.
void InputField::Focus() {
    if (!IsInteractable() || IsFocused()) return;
    Engine::Get().GetUi().SetFocus(this);
    mBlinkOn = true;
    StopTasks("blink");
    Start(Blink(), "blink");
    geometry::MarkDirty();
}

void InputField::Unfocus() {
    if (IsFocused()) Engine::Get().GetUi().SetFocus(nullptr);
}

void InputField::OnFocusLost() {
    StopTasks("blink");
    // The selection collapses onto the caret. KeepCaretInView then returns the text to its start
    // if the field no longer counts as focused.
    mAnchor = mCaret;
    KeepCaretInView();
    geometry::MarkDirty();
    // Last, so listeners find the field already settled.
    onEndEdit.Invoke(text);
}

// Has no end of its own: it runs until "blink" is stopped. Edits and caret moves set the flag
// without restarting the timer, so the first phase after them can be shorter than kBlinkSeconds.
Task InputField::Blink() {
    while (true) {
        co_await Seconds(kBlinkSeconds);
        mBlinkOn = !mBlinkOn;
        geometry::MarkDirty();
    }
}

void InputField::SetText(const std::string& value) {
    std::string before = text;
    SetTextWithoutNotify(value);
    // Compares the text as stored, after repair and cutting: with a limit of 3, setting "abcd"
    // over "abc" raises nothing.
    if (text != before) onValueChanged.Invoke(text);
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    std::string clean = RepairUtf8(value);
    if (characterLimit > 0) clean = CutToCharacters(clean, static_cast<size_t>(characterLimit));
    text = clean;
    // Caret and anchor must not point past a shorter text: a caret at 5 moves to 2 when "hello"
    // becomes "hi".
    mCaret = std::min(mCaret, Length());
    mAnchor = std::min(mAnchor, Length());
    Show();
}

std::string InputField::SelectedText() const {
    auto chars = DecodeUtf8(text);
    return EncodeUtf8(std::u32string_view(chars).substr(SelectionStart(), SelectionEnd() - SelectionStart()));
}

void InputField::Select(size_t from, size_t to) {
    mAnchor = std::min(from, Length());
    mCaret = std::min(to, Length());
    mBlinkOn = true;
    KeepCaretInView();
    geometry::MarkDirty();
}

// Takes any index and clamps it to the text's end. Leaving the anchor where it is extends the
// selection; moving it along clears the selection.
void InputField::MoveCaret(size_t to, bool extend) {
    mCaret = std::min(to, Length());
    if (!extend) mAnchor = mCaret;
    mBlinkOn = true;
    KeepCaretInView();
    geometry::MarkDirty();
}

std::string InputField::Filter(const std::string& typed) const {
    std::u32string out;
    for (char32_t c : DecodeUtf8(RepairUtf8(typed))) {
        if (!Printable(c)) continue;
        if (contentType == ContentType::Email && !EmailCharacter(c)) continue;
        out.push_back(c);
    }
    if (characterLimit > 0) {
        // Selected characters count as free room, as Insert is about to replace them: limit 10, 8
        // characters and 3 selected leave 10 - 5 = 5. The inner min keeps the unsigned subtraction
        // from wrapping when the text is already over the limit, and gives 0.
        size_t room = static_cast<size_t>(characterLimit) -
                      std::min(Length() - (SelectionEnd() - SelectionStart()), static_cast<size_t>(characterLimit));
        if (out.size() > room) out.resize(room);
    }
    return EncodeUtf8(out);
}

// Expects from <= to <= Length(), in characters. It neither refreshes the label nor notifies;
// callers follow it with Changed.
void InputField::Erase(size_t from, size_t to) {
    auto chars = DecodeUtf8(text);
    chars.erase(from, to - from);
    text = EncodeUtf8(chars);
    mCaret = mAnchor = from;
}

void InputField::DeleteSelection() {
    if (SelectionStart() != SelectionEnd()) Erase(SelectionStart(), SelectionEnd());
}

void InputField::Insert(const std::string& typed) {
    std::string clean = Filter(typed);
    // With a selection, input that filters down to nothing still goes on and removes the selected
    // characters.
    if (clean.empty() && SelectionStart() == SelectionEnd()) return;
    DeleteSelection();
    auto chars = DecodeUtf8(text);
    auto add = DecodeUtf8(clean);
    // DeleteSelection has left the caret at the start of the removed range, which is where the new
    // characters belong.
    chars.insert(mCaret, add);
    text = EncodeUtf8(chars);
    mCaret = mAnchor = mCaret + add.size();
    Changed(true);
}

void InputField::Changed(bool notify) {
    mBlinkOn = true;
    Show();
    if (notify) onValueChanged.Invoke(text);
}

void InputField::OnText(const std::string& typed) {
    if (IsInteractable()) Insert(typed);
}

std::string InputField::Clipboard() const { return Engine::Get().GetUi().Clipboard(); }

void InputField::SetClipboard(const std::string& s) const { Engine::Get().GetUi().SetClipboard(s); }

// Returns true for a key the field has handled, even when it changed nothing, and false for the
// rest.
bool InputField::OnKey(const InputEvent& e) {
    if (!IsInteractable()) return false;
    const std::string& k = e.key;
    bool hasSelection = SelectionStart() != SelectionEnd();
    if (k == "Left") {
        // Without shift an arrow collapses a selection to its near end instead of stepping: with 2
        // to 5 selected, Left goes to 2 and Right to 5.
        MoveCaret(!e.shift && hasSelection ? SelectionStart() : (mCaret > 0 ? mCaret - 1 : 0), e.shift);
    } else if (k == "Right") {
        MoveCaret(!e.shift && hasSelection ? SelectionEnd() : mCaret + 1, e.shift);
    } else if (k == "Home") {
        MoveCaret(0, e.shift);
    } else if (k == "End") {
        MoveCaret(Length(), e.shift);
    } else if (k == "Backspace" || k == "Delete") {
        if (!hasSelection) {
            if (k == "Backspace" && mCaret > 0)
                Erase(mCaret - 1, mCaret);
            else if (k == "Delete" && mCaret < Length())
                Erase(mCaret, mCaret + 1);
            else
                return true;
        } else {
            DeleteSelection();
        }
        Changed(true);
    } else if (e.ctrl && k == "A") {
        SelectAll();
    } else if (e.ctrl && (k == "C" || k == "X")) {
        if (contentType == ContentType::Password || !hasSelection) return true;
        SetClipboard(SelectedText());
        if (k == "X") {
            DeleteSelection();
            Changed(true);
        }
    } else if (e.ctrl && k == "V") {
        Insert(Clipboard());
    } else if (k == "Return" || k == "KP_Enter") {
        // An onSubmit listener may destroy this field, so a Ref is taken first and tested before
        // the field is touched again.
        auto self = Ref<InputField>(this);
        if (returnKey == ReturnKeyType::Submit) onSubmit.Invoke(text);
        if (self) Unfocus();
    } else if (k == "Tab") {
        FocusNext(e.shift);
    } else if (k == "Escape") {
        Unfocus();
    } else {
        return false;
    }
    return true;
}

void InputField::FocusNext(bool backwards) {
    // The explicit `next` serves forward moves only; going backwards, or when it cannot be used,
    // the tree order below decides.
    if (!backwards && next && next->IsInteractable()) {
        next->Focus();
        next->SelectAll();
        return;
    }
    // Every field on this canvas, in tree order.
    Object* root = &Obj();
    while (root->Parent())
        root = root->Parent().Get();
    std::vector<Ref<InputField>> all;
    root->GetAllInChildren<InputField>(all);
    std::erase_if(all, [](const Ref<InputField>& f) { return !f->IsInteractable(); });
    auto self = std::find(all.begin(), all.end(), Ref<InputField>(this));
    if (all.size() < 2 || self == all.end()) return;
    size_t at = static_cast<size_t>(self - all.begin());
    // Wraps round at both ends: among 3 fields, backwards from 0 gives (0 + 3 - 1) % 3 = 2. Adding
    // the size first keeps the unsigned value from going below zero.
    size_t to = backwards ? (at + all.size() - 1) % all.size() : (at + 1) % all.size();
    all[to]->Focus();
    all[to]->SelectAll();
}

void InputField::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    // Focus comes before the caret move, because KeepCaretInView holds an unfocused field at the
    // start of its text.
    Focus();
    MoveCaret(IndexAt(e.position), false);
}

bool InputField::OnBeginDrag(const PointerEvent&) {
    // Dragging selects in a field being edited; otherwise the drag belongs to whatever scrolls around it.
    return IsFocused();
}

void InputField::OnDrag(const PointerEvent& e) { MoveCaret(IndexAt(e.position), true); }

InputField::CaretPlace InputField::PlaceOf(size_t index) const {
    if (!textLabel) return {};
    const Rect& local = textLabel->Obj().LocalRect();
    Vec2 box{local.w, local.h};
    TextStyle style = textLabel->Style();
    std::string shown = Shown();
    float x = 0, top = 0, lineH = style.size * 1.2f;
    // Measured downwards from the box's top. Size 24 gives a line of 28.8; in a box 40 high,
    // Middle puts its top at 5.6.
    top = (box.y - lineH) * AlignShare(style.valign);
    auto* draw = DrawServices::Current();
    if (!draw) {
        // With no renderer, places are estimated from an equal advance per character.
        float advance = style.size * DrawServices::kEstimateAdvance;
        float width = advance * static_cast<float>(Length());
        x = (box.x - width) * AlignShare(style.align) + advance * static_cast<float>(index);
    } else {
        const TextLayout& layout = draw->Text().Layout(shown, style, box);
        // This stands for an empty text: the caret waits at the aligned edge or centre of the box.
        x = box.x * AlignShare(style.align);
        if (!layout.glyphs.empty()) {
            const LaidGlyph* g = nullptr;
            // Index i is the left edge of glyph i; an index past the last glyph takes that glyph's
            // right edge, which is the caret's place at the end of the text.
            size_t i = std::min(index, layout.glyphs.size());
            g = i < layout.glyphs.size() ? &layout.glyphs[i] : &layout.glyphs.back();
            x = i < layout.glyphs.size() ? g->x : g->x + g->advance;
            const LaidLine& line = layout.lines[std::min<size_t>(g->line, layout.lines.size() - 1)];
            top = line.baseline - layout.ascent;
            lineH = layout.ascent + layout.descent;
        }
    }
    // Flips to the label's upward y, so `bottom` is the smaller value: the 40-high box above gives
    // 5.6 and 34.4 from its lower edge.
    return {local.x + x, local.y + local.h - top - lineH, local.y + local.h - top};
}

// Tries each caret place, both ends included, and looks only at x. On a tie the lower index wins,
// and points beyond the text land on its first or last place.
size_t InputField::IndexAt(Vec2 canvasPoint) const {
    if (!textLabel) return Length();
    Vec2 p = textLabel->Obj().ToCanvas().Inverse().Apply(canvasPoint);
    size_t best = 0;
    float bestDistance = 1e30f;
    for (size_t i = 0; i <= Length(); ++i) {
        float d = std::fabs(PlaceOf(i).x - p.x);
        if (d < bestDistance) bestDistance = d, best = i;
    }
    return best;
}

HV_COMPONENT(InputField);

} // namespace hv
