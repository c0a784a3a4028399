#include "movement/TrainCoach1.h"

namespace tsim {

TSIM_REGISTER(TrainCoach1);

}  // namespace tsim
