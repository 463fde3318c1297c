#pragma once
// Marks a picture or text as coloured by the nearest UIColorController at or above it: it then draws with the
// controllers' shared material and carries their packed settings. Without a controller above, nothing changes.
#include "engine/Registry.h"
#include <memory>

namespace hv {

class UIColorController;
class UIMaterial;

class UIColorControllerMaterialChild : public Component {
public:
    static void Describe(Class<UIColorControllerMaterialChild>& c);
    void OnCreated() override;
    /// Has the graphic rebuild its mesh.
    void Refresh();

private:
    Ref<UIColorController> Controller() const;
};

} // namespace hv
