#pragma once
// Told what a play field does: the states of SlotGameState.
#include <string>

namespace hv {

class IPlayFieldActionsListener {
public:
    virtual ~IPlayFieldActionsListener() = default;
    virtual void SlotGameStateListener(const std::string& status) = 0;
};

} // namespace hv
