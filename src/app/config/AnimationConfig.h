#pragma once
// The app mode's animation templates, a configuration asset named by its dependency list:
//
//   <AnimationConfig AssetName="AnimationConfig" ButtonClickAnimation="ui/ButtonClickBurst"/>
//
// An empty field means the mode has no such animation.
#include "app/config/ZentConfig.h"
#include <memory>
#include <string>

namespace hv {

class AnimationConfig : public ZentConfig {
public:
    static void Describe(ConfigClass<AnimationConfig>& c);

    std::string ButtonClickAnimation;
    std::string PopupInAnimation;
    std::string PopupOutAnimation;
    std::string VirtualGiftReceiver;
    std::string EmojiAnimation;

    /// The current app mode's animation configuration, or nothing when its dependency list names none.
    static std::shared_ptr<const AnimationConfig> Current();
};

} // namespace hv
