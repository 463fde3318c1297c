#pragma once
// Told when the player has read a provider's entry instructions and goes on into the game.
#include <string>

namespace hv {

class IGameEntryInstructionActionListener {
public:
    virtual ~IGameEntryInstructionActionListener() = default;
    /// `command`: the command of the instructions' first button.
    virtual void OnClickContinue(const std::string& command) = 0;
};

} // namespace hv
