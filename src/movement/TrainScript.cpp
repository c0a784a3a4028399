#include "movement/TrainScript.h"

#include "platform/core/SceneObject.h"
#include "state/GameState.h"

namespace tsim {

// The old static names of the shared state, bound here so that their header needs no GameState.
int& TrainScript::SavePoint = gameState.SavePoint;

TSIM_REGISTER(TrainScript);

}  // namespace tsim
