#pragma once
// The states a play field reports to its listener.
namespace hv::SlotGameState {

inline constexpr const char* GAME_LOAD_SUCCESS = "loadSuccess";
inline constexpr const char* GAME_LOAD_FAIL = "loadFail";
inline constexpr const char* SPIN_TRIGGERED = "spinStarted";
inline constexpr const char* SPIN_STOPPED = "spinStopped";
inline constexpr const char* ANIMATION_TRIGGERED = "animation";
inline constexpr const char* SYMBOL_MISMATCHED = "symbolMismatch";
inline constexpr const char* BONUS_TRIGGERED = "bonus";       // not sent
inline constexpr const char* FREESPIN_TRIGGERED = "freespin"; // not sent

} // namespace hv::SlotGameState
