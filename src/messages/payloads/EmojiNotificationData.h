#pragma once
// An emoji sent at the table: the whole data node, when it has members.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct EmojiNotificationData : Record {
    Json EmojiData; // the emoji record (image address, emoji id, player id) as it came; absent for an empty node
    explicit EmojiNotificationData(const Json& data);
};

} // namespace hv
