#pragma once
// The number of inbox messages ("count"), when given.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct InboxMessageCountData : Record {
    int inboxCount = 0; // "count"
    explicit InboxMessageCountData(const Json& data);
};

} // namespace hv
