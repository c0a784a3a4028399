#pragma once
// Puts every field of the one GameState back to the value a fresh process has. Declared on its
// own so that the many places that only start over need not see the state's fields, and do not
// rebuild whenever one is added.
namespace tsim {

void resetGameState();

}  // namespace tsim
