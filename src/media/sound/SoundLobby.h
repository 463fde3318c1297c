#pragma once
// On a lobby screen: fades the simple player's music in when the screen is made.
#include "engine/Component.h"
#include "engine/Registry.h"

namespace hv {

class SoundLobby final : public Component {
public:
    void OnCreated() override;
};

} // namespace hv
