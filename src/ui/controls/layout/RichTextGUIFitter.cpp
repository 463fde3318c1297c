/*
 * Measures the label's text on each frame and writes the bounded size to the object's rectangle.
 * The label is looked up at creation. On request, a coroutine started on the first frame works out
 * maxWidth once, and later fits use it.
 */
#include "ui/controls/layout/RichTextGUIFitter.h"
#include "engine/widgets/HorizontalLayout.h"
#include "engine/widgets/Label.h"
#include <cmath>

namespace hv {

void RichTextGUIFitter::Describe(Class<RichTextGUIFitter>& c) {
    c.Field("_FitDirection", &RichTextGUIFitter::_FitDirection);
    c.Field("minWidth", &RichTextGUIFitter::minWidth);
    c.Field("minHeight", &RichTextGUIFitter::minHeight);
    c.Field("maxWidth", &RichTextGUIFitter::maxWidth);
    c.Field("maxHeight", &RichTextGUIFitter::maxHeight);
    c.Field("maxLine", &RichTextGUIFitter::maxLine);
    c.Field("autoAdjustMaxWidth", &RichTextGUIFitter::autoAdjustMaxWidth);
    c.Field("_HorizontalLayoutGroup", &RichTextGUIFitter::_HorizontalLayoutGroup);
    c.Field("_ParentRectTransform", &RichTextGUIFitter::_ParentRectTransform);
    c.Field("offset", &RichTextGUIFitter::offset);
}
HV_COMPONENT(RichTextGUIFitter);

void RichTextGUIFitter::OnCreated() { richText = Get<Label>(); }

void RichTextGUIFitter::OnFirstFrame() {
    if (autoAdjustMaxWidth) Start(AdjustMaxWidth(), "maxWidth");
}

Task RichTextGUIFitter::AdjustMaxWidth() {
    // The sum below needs the other fitters' widths, so it waits until they have had their frame.
    co_await EndOfFrame();
    if (!_HorizontalLayoutGroup || !_ParentRectTransform) co_return;
    std::vector<Ref<RichTextGUIFitter>> fitters;
    _HorizontalLayoutGroup->Obj().GetAllInChildren(fitters);
    float others = 0;
    for (auto& f : fitters)
        if (f.Get() != this) others += f->Obj().Size().x;
    const Insets& padding = _HorizontalLayoutGroup->padding;
    // Example: 600 wide, others 150, padding 10 and 10, spacing 8, offset 2 leaves 420. A result
    // of 0 or less counts as no maximum in Fit.
    _AutoMaxWidth = _ParentRectTransform->Size().x -
                    (others + padding.left + padding.right + _HorizontalLayoutGroup->spacing + offset);
    maxWidth = _AutoMaxWidth;
}

void RichTextGUIFitter::OnFrame() { Fit(); }

void RichTextGUIFitter::Fit() {
    if (_FitDirection == FitContentDirection::None || !richText || richText->Text() == currentText) return;
    float oneLine = richText->PreferredSize().y;
    Vec2 rect = Obj().Size();
    float w = richText->PreferredSize().x;
    // Measured for the rectangle's present width, not the w set below, so a new width affects the
    // height from the next fit.
    float h = richText->PreferredSize(rect.x).y;
    float lines = oneLine > 0 ? std::floor(h / oneLine) : 0;
    bool fitW = _FitDirection == FitContentDirection::Horizontal || _FitDirection == FitContentDirection::Both;
    bool fitH = _FitDirection == FitContentDirection::Vertical || _FitDirection == FitContentDirection::Both;
    if (fitW) {
        // The minimum is applied last and wins a conflict: maximum 100 with minimum 120 gives 120.
        if (maxWidth > 0) w = std::min(w, maxWidth);
        if (minWidth > 0) w = std::max(w, minWidth);
    }
    if (fitH) {
        if (maxHeight > 0) h = std::min(h, maxHeight);
        if (minHeight > 0) h = std::max(h, minHeight);
    }
    // Comes after the bounds, so past the line limit the present height overrides them too.
    if (maxLine > 0 && lines > static_cast<float>(maxLine)) h = rect.y;
    Obj().SetSize({w, h});
}

} // namespace hv
