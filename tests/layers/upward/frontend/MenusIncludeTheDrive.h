#pragma once
// check-layers must let this pass: the menus lie above the drive, the engine and the state.
#include "driving/GamePlayManager.h"
#include "platform/core/Engine.h"
#include "state/GameState.h"
