#pragma once
// Animation templates by key, for the component that starts them (a balance label picks its chip flight, a row its
// sheen):
//
//   <ZtAnimationAsset animations="Flying:ui/ChipSplash; Default:ui/GemSplash"/>
//
// GetAnimationInfo(key, isDefault) finds the first entry of that key, else (with isDefault) the first Default one.
#include "base/EnumNames.h"
#include "engine/Registry.h"
#include "ui/effects/ZentAbstractAnimation.h"
#include <string>
#include <vector>

namespace hv {

HV_ENUM_NAMES(ZtAnimationKeys, Default, Sheen, Flying, FlyingSingleChip)

/// One entry: a key and the template it names ("Key:template/name").
struct ZtAnimationAssetInfo {
    ZtAnimationKeys key = ZtAnimationKeys::Default;
    std::string AnimationReference;
};
template <> struct FieldTraits<ZtAnimationAssetInfo> {
    static void Parse(std::string_view t, ZtAnimationAssetInfo& out, FieldContext& ctx);
};

class ZtAnimationAsset : public Component {
public:
    static void Describe(Class<ZtAnimationAsset>& c);
    std::vector<ZtAnimationAssetInfo> animations;

    /// The entry for the key, or nothing. The pointer lives as long as the list is not changed.
    const ZtAnimationAssetInfo* GetAnimationInfo(ZtAnimationKeys animationKey, bool isDefault) const;
};

} // namespace hv
