#pragma once
// A campaign the player arrived through: its id ("cid"), when given.
#include "base/Json.h"
#include "base/Value.h"

#include <optional>
#include <string>

namespace hv {

struct CampaignData : Record {
    std::optional<std::string> CampainId; // "cid"
    explicit CampaignData(const Json& data);
};

} // namespace hv
