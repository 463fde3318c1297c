#pragma once
// The lobby's search button: opens the search pop-up of the lobby the player is in (the VIP room has its own look of
// it). With a sub-lobby open on a category, the search looks in that category only.
#include "engine/Component.h"
#include "engine/Registry.h"
#include <string>

namespace hv {

class SlotGameSearchHandler final : public Component {
public:
    static void Describe(Class<SlotGameSearchHandler>& c);

    /// The sub-lobby's scene object; unset in the template, the current scene manager's sub-lobby canvas.
    Ref<Object> _SubLobbyGO;
    std::string cid; // the category the last search was opened on; empty for all

    void OnClickSearch();
};

} // namespace hv
