#include "state/GameState.h"

#include "state/ResetGameState.h"

namespace tsim {

void resetGameState() { gameState = GameState{}; }

}  // namespace tsim
