#pragma once
// Animator controllers are configuration assets like the others (assets/config/anim/*.xml). This entry of the
// configuration table lets a controller file be read as a configuration; the definition itself is read and checked
// by the animator's own reader, wherever a template or scene names the controller.
#include "app/config/ZentConfig.h"
#include <string>

namespace hv {

class AnimatorControllerAsset : public ZentConfig {
public:
    static void Describe(ConfigClass<AnimatorControllerAsset>& c);
    std::string entry;

protected:
    /// The definition's rows (parameters, clips, states, transitions) are read whole by the animator's reader.
    void ReadChild(const AssetNode&) override {}
};

} // namespace hv
