/*
 * Links each new view to its scene in both directions.
 */
#include "app/nav/ViewID.h"
#include "app/nav/SceneID.h"

namespace hv {

ViewID::ViewID(int id, std::string name, const SceneID* scene) : ViewId(id), ViewName(std::move(name)), Scene(scene) {
    // The scene is const, so mViews must stay mutable; null joins none.
    if (scene) scene->mViews.push_back(this);
}

} // namespace hv
