#pragma once
// How a slot game is played: not chosen yet, ordinary play, or play that counts for the game's running tournament.
#include "base/EnumNames.h"

namespace hv {

enum class SlotGamePlayMode { None = 0, Classic = 1, Tournament = 2 };
HV_ENUM_NAMES(SlotGamePlayMode, None, Classic, Tournament)

} // namespace hv
