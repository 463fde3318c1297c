#pragma once
// The header bar as the game controllers speak to it (its balance, the player's name and tier) is the lobby's.
#include "lobby/header/AbstractGameHeaderHandler.h"
