/*
 * Looks up a shipped template by name, checking that it exists first, so an unknown name gives
 * null.
 */
#include "media/resources/ZentResourceManager.h"

#include "engine/Engine.h"

namespace hv {

std::shared_ptr<const AssetNode> ZentResourceManager::Load(std::string_view name) {
    if (!Engine::Exists() || name.empty()) return nullptr;
    auto& assets = Engine::Get().GetAssets();
    if (!assets.HasTemplate(name)) return nullptr;
    return assets.Template(name);
}

} // namespace hv
