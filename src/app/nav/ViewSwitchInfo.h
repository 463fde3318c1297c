#pragma once
// Switch data that carries a command to the target scene's manager ("BUYCHIPS": open the store after the switch).
#include "base/Value.h"
#include <string>

namespace hv {

struct ViewSwitchInfo : Record {
    ViewSwitchInfo() = default;
    explicit ViewSwitchInfo(std::string command) : command(std::move(command)) {}
    const std::string& Command() const { return command; }
    std::string command;
};

} // namespace hv
