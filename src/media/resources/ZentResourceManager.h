#pragma once
// Templates shipped with the app, by name. Every screen ships with the client; nothing is downloaded.
#include "engine/Assets.h"

#include <memory>
#include <string>
#include <string_view>

namespace hv {

class ZentResourceManager {
public:
    /// The template of that name ("social/Ingame_InviteFriends_PopUp"), or nothing when none ships.
    static std::shared_ptr<const AssetNode> Load(std::string_view name);
    static std::string GetSceneVariant(std::string_view) { return {}; }
};

} // namespace hv
