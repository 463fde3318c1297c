#pragma once
// The sale offer of the header: whether it runs ("enabled"), its display and banner texts (empty when not given).
// Every record made becomes the user state's current sale offer.
#include "base/Json.h"
#include "base/Value.h"
#include <string>

namespace hv {

struct SaleOfferNotificationData : Record {
    bool Enabled = false;
    std::string Display, Banner;
    explicit SaleOfferNotificationData(const Json& data);
};

} // namespace hv
