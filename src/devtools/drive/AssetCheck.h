#pragma once
// Loads every asset the way the game does and lists what is wrong, each fault as "file:line: reason": the text
// tables (every key once, in English and Italian), the theme (each style's class and fields), every template and
// every scene (instantiated, run for a frame, and torn down) and every configuration. Unknown classes, fields,
// methods, ids, pictures and text keys all surface here, as does an error logged while an asset runs.
//
// Needs a current engine; pictures are checked when drawing services with an art folder exist.
#include <string>
#include <vector>

namespace hv {

class Engine;

class AssetCheck {
public:
    static std::vector<std::string> Run(Engine& engine);
};

} // namespace hv
