/*
 * Reads "Key:template" entries, checking key and template while the text is parsed rather than
 * when an animation starts, and looks entries up in list order.
 */
#include "ui/effects/ZtAnimationAsset.h"
#include "engine/Assets.h"
#include "engine/Engine.h"

namespace hv {

void FieldTraits<ZtAnimationAssetInfo>::Parse(std::string_view t, ZtAnimationAssetInfo& out, FieldContext& ctx) {
    // Only the first colon separates; a later one stays in the template name.
    size_t colon = t.find(':');
    if (colon == std::string_view::npos) ctx.Fail("an animation entry is 'Key:template': '" + std::string(t) + "'");
    auto key = hv::Parse<ZtAnimationKeys>(fields::Trim(t.substr(0, colon)));
    if (!key) ctx.Fail("unknown animation key '" + std::string(fields::Trim(t.substr(0, colon))) + "'");
    out.key = *key;
    out.AnimationReference = std::string(fields::Trim(t.substr(colon + 1)));
    if (!Engine::Get().GetAssets().HasTemplate(out.AnimationReference))
        ctx.Fail("no template '" + out.AnimationReference + "'");
}

void ZtAnimationAsset::Describe(Class<ZtAnimationAsset>& c) { c.Field("animations", &ZtAnimationAsset::animations); }
HV_COMPONENT(ZtAnimationAsset);

const ZtAnimationAssetInfo* ZtAnimationAsset::GetAnimationInfo(ZtAnimationKeys animationKey, bool isDefault) const {
    for (auto& a : animations)
        if (a.key == animationKey) return &a;
    // Callers must be ready for null even with isDefault set, since the list may have no Default
    // entry. With duplicate keys the earliest entry wins.
    if (!isDefault) return nullptr;
    for (auto& a : animations)
        if (a.key == ZtAnimationKeys::Default) return &a;
    return nullptr;
}

} // namespace hv
