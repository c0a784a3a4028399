#pragma once
// check-layers must flag this: the engine includes the game's state.
#include "state/GameManager.h"
