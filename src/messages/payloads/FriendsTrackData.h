#pragma once
// How many friends are tracked ("count").
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct FriendsTrackData : Record {
    int players = 0; // "count"
    explicit FriendsTrackData(const Json& data);
};

} // namespace hv
