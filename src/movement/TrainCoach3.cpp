#include "movement/TrainCoach3.h"

namespace tsim {

TSIM_REGISTER(TrainCoach3);

}  // namespace tsim
