/*
 * Passes a star's taps to the nearest RateUsTable above it, and does nothing without one. OnClick
 * selects the star there, while OnClickFill also sends its rating.
 */
#include "messages/rating/RateItem.h"

#include "engine/Object.h"
#include "messages/rating/RateUsTable.h"

namespace hv {

HV_COMPONENT(RateItem);

void RateItem::Describe(Class<RateItem>& c) {
    c.Field("RateEnableObj", &RateItem::RateEnableObj);
    c.Field("id", &RateItem::id);
    c.Method("OnClick", &RateItem::OnClick);
    c.Method("OnClickFill", &RateItem::OnClickFill);
}

void RateItem::OnClick() {
    if (auto table = Owner()->GetInParent<RateUsTable>()) table->OnClickRatingStar(Ref<RateItem>(this));
}

void RateItem::OnClickFill() {
    if (auto table = Owner()->GetInParent<RateUsTable>()) table->OnRateItemFill(Ref<RateItem>(this));
}

} // namespace hv
