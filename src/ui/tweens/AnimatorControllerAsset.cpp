/*
 * Registers the "AnimatorController" configuration type and binds its `entry` field.
 */
#include "ui/tweens/AnimatorControllerAsset.h"

namespace hv {

// Nothing reads this constant; its initialiser does the registering.
[[maybe_unused]] static const bool kRegistered = detail::RegisterConfig<AnimatorControllerAsset>("AnimatorController");

void AnimatorControllerAsset::Describe(ConfigClass<AnimatorControllerAsset>& c) {
    c.Field("entry", &AnimatorControllerAsset::entry);
}

} // namespace hv
