/*
 * Colours an indicator by comparing the id of the last child with endID, once at the start and
 * again after each drag.
 */
#include "ui/controls/ScrollIconFeatures.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/ScrollView.h"
#include "ui/controls/ScrollIconID.h"

namespace hv {

void ScrollIconFeatures::Describe(Class<ScrollIconFeatures>& c) {
    c.Field("UIScrollView", &ScrollIconFeatures::UIScrollView);
    c.Field("ChildParent", &ScrollIconFeatures::ChildParent);
    c.Field("endID", &ScrollIconFeatures::endID);
    c.Field("_UISprite", &ScrollIconFeatures::_UISprite);
    c.Field("_DefaultColor", &ScrollIconFeatures::_DefaultColor);
    c.Field("_DisableColor", &ScrollIconFeatures::_DisableColor);
    c.Method("OnScrollEnd", &ScrollIconFeatures::OnScrollEnd);
}
HV_COMPONENT(ScrollIconFeatures);

void ScrollIconFeatures::OnFirstFrame() {
    if (UIScrollView) UIScrollView->onDragFinished.Set(Callback<>::Bind(this, &ScrollIconFeatures::OnScrollEnd));
    // Sets the colour before the first drag has happened.
    OnScrollEnd();
}

void ScrollIconFeatures::OnScrollEnd() {
    // The count check also keeps the index below from becoming -1.
    if (!ChildParent || ChildParent->ChildCount() == 0) return;
    auto id = ChildParent->Child(ChildParent->ChildCount() - 1)->Get<ScrollIconID>();
    if (!id || !_UISprite) return;
    // With endID 20, a last id of 19 takes the default colour and 20 the disabled one.
    _UISprite->SetColor(id->GetID() < endID ? _DefaultColor : _DisableColor);
}

} // namespace hv
