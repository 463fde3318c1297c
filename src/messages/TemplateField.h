#pragma once
// Reading this folder's configuration: a field that names a template. (The asset that the app mode names comes
// from DependencyOr in the app configuration.)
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

} // namespace hv
