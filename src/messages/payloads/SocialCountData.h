#pragma once
// The social count ("count"), which is also kept in the user state for the social screens.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct SocialCountData : Record {
    int count = 0; // "count"
    explicit SocialCountData(const Json& data);
};

} // namespace hv
