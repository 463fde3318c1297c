#pragma once
// The settings pop-ups end the looping sound effect as they close, so that it does not outlive them.
namespace hv {

/// Stops the sound manager's loop when there is a sound manager; makes none.
void StopLoopingEffect();

} // namespace hv
