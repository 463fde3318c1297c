/*
 * Registers its own maker instead of using the shared template, because making a record here also
 * changes the user state.
 */
#include "messages/payloads/SaleOfferNotificationData.h"

#include "app/core/GorvikUtils.h"
#include "app/core/UserProperty.h"

namespace hv {

// Initializing this constant runs the registration; its value is not read.
[[maybe_unused]] static const bool kRegistered = [] {
    GorvikUtils::RegisterType("SaleOfferNotificationData", [](const Args& a) -> std::shared_ptr<Record> {
        auto node = a.Empty() ? std::nullopt : a.At<Json>(a.Size() - 1);
        auto offer = std::make_shared<SaleOfferNotificationData>(node ? *node : Json());
        // The new record replaces the one held before, even when it was made without any data
        // node.
        UserProperty::SALEOFFER = offer;
        return offer;
    });
    return true;
}();

SaleOfferNotificationData::SaleOfferNotificationData(const Json& data)
    : Enabled(data["enabled"].Bool()), Display(data["display"].Text()), Banner(data["banner"].Text()) {}

} // namespace hv
