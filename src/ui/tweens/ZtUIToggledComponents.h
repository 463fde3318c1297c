#pragma once
// Follows the Toggle on its object: when it comes on, the `Activate` objects are shown and the `DeActivate` ones
// hidden; when it goes off, the `Activate` objects are hidden and the others left as they are.
#include "engine/Registry.h"
#include <vector>

namespace hv {

class ZtUIToggledComponents : public Component {
public:
    static void Describe(Class<ZtUIToggledComponents>& c);

    std::vector<Ref<Object>> Activate;
    std::vector<Ref<Object>> DeActivate;

    void OnCreated() override;
    void OnToggleChanged(bool on);
};

} // namespace hv
