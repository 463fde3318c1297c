#pragma once
// A thumbs-up from one player to another.
#include "base/Json.h"
#include "base/Value.h"
#include <string>

namespace hv {

struct ThumbsUpData : Record {
    std::string senderId, receiverId;
    explicit ThumbsUpData(const Json& data);
};

} // namespace hv
