#include "movement/TrainScript.h"

namespace tsim {

TSIM_REGISTER(TrainScript);

int TrainScript::SavePoint = 0;

}  // namespace tsim
