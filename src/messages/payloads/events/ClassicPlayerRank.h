#pragma once
// One row of a classic leaderboard. Built only by Parse.
#include "base/Json.h"
#include "base/Value.h"
#include <memory>
#include <string>

namespace hv {

struct ClassicPlayerRank : Record {
    std::string imgurl, name, lvl, balance, userUuid;
    bool isFriend = false, currentuser = false;
    /// Nothing for an absent or empty node.
    static std::shared_ptr<ClassicPlayerRank> Parse(const Json& node);
};

} // namespace hv
