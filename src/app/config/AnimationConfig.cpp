/*
 * Ties five animation template names to their asset fields and looks up the current configuration
 * through the application's dependency list.
 */
#include "app/config/AnimationConfig.h"
#include "app/config/ApplicationConfig.h"

namespace hv {

void AnimationConfig::Describe(ConfigClass<AnimationConfig>& c) {
    c.Field("ButtonClickAnimation", &AnimationConfig::ButtonClickAnimation);
    c.Field("PopupInAnimation", &AnimationConfig::PopupInAnimation);
    c.Field("PopupOutAnimation", &AnimationConfig::PopupOutAnimation);
    c.Field("VirtualGiftReceiver", &AnimationConfig::VirtualGiftReceiver);
    c.Field("EmojiAnimation", &AnimationConfig::EmojiAnimation);
}

std::shared_ptr<const AnimationConfig> AnimationConfig::Current() {
    auto deps = ApplicationConfig::Instance().Dependencies();
    // Either the dependency list or its animation entry can be absent, so callers must check for
    // null before reading a template.
    if (!deps || !deps->_AnimationConfig) return nullptr;
    return deps->_AnimationConfig->LoadConfig<AnimationConfig>();
}

} // namespace hv
