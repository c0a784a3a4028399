#include "rules/RollIn.h"

namespace tsim::rules {

float rollInDistanceLeft(float distance, float seconds, float t) {
    if (!(seconds > 0) || t >= seconds) return 0;
    if (t <= 0) return distance;
    const float toGo = 1 - t / seconds;
    return distance * toGo * toGo;
}

}  // namespace tsim::rules
