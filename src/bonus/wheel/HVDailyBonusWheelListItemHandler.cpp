/*
 * Sizes one wedge's slice and lays its label along the slice's middle line. SetAsset first gathers
 * a fill share and a text from the mixed items, then applies each one that was given.
 */
#include "bonus/wheel/HVDailyBonusWheelListItemHandler.h"
#include "engine/Object.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include <cmath>
#include <numbers>

namespace hv {

void HVDailyBonusWheelListItemHandler::Describe(Class<HVDailyBonusWheelListItemHandler>& c) {
    c.Extends<AssetParser>();
    c.Field("sliceImg", &HVDailyBonusWheelListItemHandler::sliceImg);
    c.Field("displayLabel", &HVDailyBonusWheelListItemHandler::displayLabel);
    c.Field("labelRadius", &HVDailyBonusWheelListItemHandler::labelRadius);
}

void HVDailyBonusWheelListItemHandler::SetAsset(Value, const Args& dataList) {
    float fill = 0;
    std::string text;
    for (const Value& item : dataList) {
        if (auto amount = item.Get<float>()) fill = *amount;
        if (auto label = item.Get<std::string>()) text = *label;
    }
    // A fill of 0 means that no share was given, so slice and label placement stay as they are.
    if (fill > 0 && sliceImg) sliceImg->SetFillAmount(fill);
    if (fill > 0 && displayLabel && labelRadius > 0) {
        // A fill of 0.125 is a 45 degree slice, so the middle is at 22.5 degrees; with a radius of
        // 100 the label goes to about (92.4, 38.3).
        const float middle = 180.f * fill; // half the slice's angle
        const float rad = middle * std::numbers::pi_v<float> / 180.f;
        Placement place = displayLabel->Owner()->Place();
        place.position = {labelRadius * std::cos(rad), labelRadius * std::sin(rad)};
        place.rotation = middle;
        displayLabel->Owner()->SetPlacement(place);
    }
    if (!text.empty()) SetText(displayLabel, text);
}

HV_COMPONENT(HVDailyBonusWheelListItemHandler);

} // namespace hv
