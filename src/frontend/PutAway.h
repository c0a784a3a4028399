#pragma once
// What a dialog puts away while it is open: of the objects it names, those showing are hidden,
// and given back when it closes, however it closes. One dialog on the screen at a time.
#include <vector>

#include "platform/core/Object.h"

namespace tsim {

class SceneObject;

class PutAway {
public:
    void take(const std::vector<Ref<SceneObject>>& objects);
    // What was taken comes back; one with nothing left to offer (the day taken in the calendar)
    // puts itself away again.
    void giveBack();

private:
    std::vector<Ref<SceneObject>> taken_;
};

}  // namespace tsim
