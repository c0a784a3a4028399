#pragma once
// A label that shows a level's route by name ("Mumbai - Surat"), taken from the route table when
// it starts, so the map cards and the route list never spell a route differently from the drive.
#include "platform/core/Behaviour.h"

namespace tsim {

class RouteNameLabel : public Behaviour {
    TSIM_TYPE(RouteNameLabel, Behaviour)
public:
    static void describe(TypeInfo& t);

    int level = 0;  // 0 to 11

    void Start() override;
};

}  // namespace tsim
