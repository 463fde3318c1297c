#pragma once
// One symbol of a machine: its id on the reel strips and its pictures. A height of 0 keeps the template's height.
#include "base/Value.h"
#include <string>

namespace hv {

struct Symbol : Record {
    std::string symbolId;
    std::string symbolName;
    int height = 0;
    std::string _normalSprt;
    std::string _blurSprt; // not shown
};

} // namespace hv
