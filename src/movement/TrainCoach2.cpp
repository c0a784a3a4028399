#include "movement/TrainCoach2.h"

namespace tsim {

TSIM_REGISTER(TrainCoach2);

}  // namespace tsim
