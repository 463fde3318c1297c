#pragma once
// Remembers the toggles of the ToggleGroup on its object and switches one on by its number from 1. The list is
// shared by every instance: the handler created last replaces it, and tab bars rely on that.
#include "engine/Registry.h"
#include <vector>

namespace hv {

class Toggle;
class ToggleGroup;

class ToggleGroupHandler : public Component {
public:
    static void Describe(Class<ToggleGroupHandler>& c);

    Ref<ToggleGroup> toggleGroupInstance;
    static inline std::vector<Ref<Toggle>> toggles;

    void OnCreated() override;
    /// Switches on toggle `Id` (1 is the first) and returns it; nothing for a number out of range.
    static Ref<Toggle> EnableToggleItem(int Id);
    /// The same, for a template binding.
    void EnableItem(int Id) { EnableToggleItem(Id); }
};

} // namespace hv
