#pragma once
// On a tile's button, named by the tile's instance id: a tap on a tile whose package the store no longer holds (the
// session ended under it) says so; a tap on one it holds goes on to the tile, which buys it.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class BuyChipsPackageEventListener final : public Component {
public:
    static void Describe(Class<BuyChipsPackageEventListener>& c);
    void OnPackageCLicked();
};

} // namespace hv
