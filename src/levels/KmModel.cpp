/*
 * Samples the main line once a metre from the start and keeps the counter's reading at each
 * sample. The constructor fills the table with values that never fall; kmAt indexes it by place,
 * and placeOf depends on that order for its binary search.
 */
#include "levels/KmModel.h"

#include <algorithm>
#include <cmath>

namespace tsim {

KmModel::KmModel(const Route& route, const RouteGeometry& geometry) : start_(route.startAt) {
    const TrackLine& line = geometry.main();
    for (const RouteStation& st : route.stations) total_ += st.km;
    if (route.stations.empty()) return;

    size_t leg = 0;
    float before = 0;  // km of the legs already behind
    auto legStart = [&](float from) { return math::distance(line.pointAt(from), line.pointAt(route.stations[leg].at)); };
    // The floor of 1 mm keeps the division by d0 below from dividing by zero when a leg starts at
    // its station.
    float d0 = std::max(legStart(start_), 0.001f);
    float best = 0;
    const float end = line.length();
    for (float s = start_; s <= end; s += kStep) {
        // The counter moves on to the next leg when the train enters a stop zone.
        if (leg + 1 < route.stations.size()) {
            const RouteStation& st = route.stations[leg];
            if (s >= st.at - st.zone / 2 - kColliderReach) {
                // The finished leg counts in full from here, and the next leg's distance is
                // measured from this place, not from the station.
                before += st.km;
                ++leg;
                d0 = std::max(legStart(s), 0.001f);
            }
        }
        const RouteStation& target = route.stations[leg];
        const float d = math::distance(line.pointAt(s), line.pointAt(target.at));
        // With 5 km behind, a 4 km leg, d0 of 1000 and d of 250, the reading is 5 + 4 × 0.75 = 8.
        // On a curve d can exceed d0 and lower the result, so the best value so far is stored.
        const float km = before + target.km * (1 - d / d0);
        best = std::max(best, km);
        km_.push_back(best);
    }
}

float KmModel::kmAt(float s) const {
    if (km_.empty()) return 0;
    const float i = (s - start_) / kStep;
    if (i <= 0) return km_.front();
    const size_t k = std::min(static_cast<size_t>(i), km_.size() - 1);
    return km_[k];
}

float KmModel::placeOf(float km) const {
    auto it = std::lower_bound(km_.begin(), km_.end(), km);
    // A km the counter never reaches gives a place one step past the last sample.
    if (it == km_.end()) return start_ + static_cast<float>(km_.size()) * kStep;
    return start_ + static_cast<float>(it - km_.begin()) * kStep;
}

}  // namespace tsim
