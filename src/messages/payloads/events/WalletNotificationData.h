#pragma once
// A balance pushed after a spin or a purchase: the balance and its kind ("type", e.g. "CASINODEBIT"), each when
// given, and when it arrived, so that a display can drop it when it has shown a later one.
#include "base/Json.h"
#include "base/Value.h"
#include <optional>
#include <string>

namespace hv {

struct WalletNotificationData : Record {
    double ReceivedTime = 0; // seconds since start, when parsed
    std::optional<std::string> balance, WType;
    explicit WalletNotificationData(const Json& data);
};

} // namespace hv
