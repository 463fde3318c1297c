#pragma once
// A readable picture of what is on screen: every visible object, indented by depth, with its rectangle in window
// pixels (x y from the upper left, then width x height), what it shows (texts, field contents) and whether it is a
// control that is disabled. Hidden subtrees are left out.
#include <string>

namespace hv {

class SceneDump {
public:
    static std::string Describe();
};

} // namespace hv
