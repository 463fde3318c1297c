#pragma once
// One timed event of the hours-event panel: its remaining time, type (which also picks its row template), icon
// path, lines, and one picture address per game (the icon path directly followed by the game's name).
#include "base/Json.h"
#include "ui/lists/ListItemData.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hv {

struct HoursEventListData : ListItemData {
    std::optional<double> RemainingTime;
    std::optional<std::string> EventType, ImageIconPath;
    std::optional<std::vector<std::string>> MessageList, ImagePathList;
    /// Nothing for an absent node.
    static std::shared_ptr<HoursEventListData> Parse(const Json& node);
};

} // namespace hv
