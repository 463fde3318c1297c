#pragma once
// Names of well-known scene objects.
namespace hv {

struct GameObjectName {
    static constexpr const char* UI_ROOT = "UI Root"; // the root the profile pop-up is placed under
};

} // namespace hv
