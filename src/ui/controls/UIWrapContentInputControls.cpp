/*
 * Reads a wrapping list's settings from one comma-separated text and passes spacing and scroll
 * resets on to the widgets it refers to.
 */
#include "ui/controls/UIWrapContentInputControls.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WrapContent.h"

namespace hv {

void UIWrapContentInputControls::Padding(int value) {
    // Only the live spacing changes; defaultItemHeight keeps the template's number.
    if (wrapContent) wrapContent->itemSize = static_cast<float>(value);
}

void UIWrapContentInputControls::ResetPosition() {
    if (!scrollView) return;
    // Stopped first, so that a scroll still under way does not carry the list off its start again.
    scrollView->StopMovement();
    scrollView->SetNormalizedPosition({0, 1}); // the left end and the top
}

void FieldTraits<UIWrapContentInputControls>::Parse(std::string_view t, UIWrapContentInputControls& out,
                                                    FieldContext& ctx) {
    auto parts = fields::Split(t, ',');
    if (parts.size() < 4 || parts.size() > 5)
        ctx.Fail("wrap controls read '#wrap,template,pageSize,itemHeight[,#scroll]': '" + std::string(t) + "'");
    FieldTraits<Ref<WrapContent>>::Parse(fields::Trim(parts[0]), out.wrapContent, ctx);
    out.itemPrefab = std::string(fields::Trim(parts[1]));
    out.pageSize = static_cast<int>(fields::ParseInt(fields::Trim(parts[2]), ctx));
    out.defaultItemHeight = static_cast<int>(fields::ParseInt(fields::Trim(parts[3]), ctx));
    // With four parts, scrollView is not assigned, and ResetPosition does nothing while it is
    // unset.
    if (parts.size() == 5) FieldTraits<Ref<ScrollView>>::Parse(fields::Trim(parts[4]), out.scrollView, ctx);
}

} // namespace hv
