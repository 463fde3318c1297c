#pragma once
// How many invited friends have joined ("count"), when given.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct InviteFriendsTrackData : Record {
    int players = 0; // "count"
    explicit InviteFriendsTrackData(const Json& data);
};

} // namespace hv
