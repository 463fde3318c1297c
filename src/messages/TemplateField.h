#pragma once
// Reading this folder's configuration: a field that names a template, and the asset that the app mode names.
#include "app/config/ApplicationConfig.h"
#include "app/config/ZentConfig.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

inline void ParseTemplateName(std::string_view text, std::string& out, FieldContext& ctx) {
    if (!text.empty() && !Engine::Get().GetAssets().HasTemplate(text))
        ctx.Fail("no template '" + std::string(text) + "'");
    out = std::string(text);
}

/// The configuration asset that the current app mode names in that member; while the mode's dependencies do not
/// name one, the asset of the same name as its class, when the edition ships it.
inline std::shared_ptr<const ZentConfig>
DependencyOr(std::shared_ptr<const ZentConfig> ApplicationDependencies::* member, std::string_view fallbackName) {
    auto dependencies = ApplicationConfig::Instance().Dependencies();
    if (dependencies && dependencies.get()->*member) return dependencies.get()->*member;
    return ZentConfig::Load(fallbackName);
}

} // namespace hv
